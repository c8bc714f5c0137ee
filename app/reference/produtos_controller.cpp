/*
 * Loads the product list for a search filter. initController copies the filter, turns its null
 * class, crop and scientific-name texts into absent values and runs the product query through
 * FitoConsulta. It then stores the rows, clears the busy flag and emits changed, and emits falha
 * as well when the query threw.
 */
#include "reference/produtos_controller.h"

#include "common/app_exception_logger.h"
#include "common/logging.h"
#include "reference/fito_consulta.h"

#include <QPointer>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A null text becomes absent, but an empty non-null text is kept and passed to the query as a
// value.
std::optional<QString> valor(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    return text;
}

} // namespace

ProdutosController::ProdutosController(QObject* parent) : QObject(parent) {}

QCoro::Task<> ProdutosController::initController(FitossanitarioApi filtro)
{
    QPointer<ProdutosController> self(this);
    carregando = true;
    fito = std::move(filtro);
    emit changed();
    const std::optional<QString> classe = valor(fito.CLASSE);
    const std::optional<QString> cultura = valor(fito.CULTURA);
    const std::optional<QString> nomeCientifico = valor(fito.PRAGA_NOME_CIENTIFICO);
    std::optional<QList<FitossanitarioApi>> lidos;
    try {
        std::function<QList<FitossanitarioApi>(const FitossanitarioRepository&)> consulta =
            [classe, cultura, nomeCientifico](const FitossanitarioRepository& repository) {
                return repository.selectProdutos(classe, cultura, nomeCientifico);
            };
        lidos = co_await FitoConsulta::run<QList<FitossanitarioApi>>(std::move(consulta));
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"ProdutosController.getProdutos"_s);
    }
    // Stops before touching members when the controller was destroyed during the query.
    if (!self)
        co_return;
    if (lidos) {
        produtos = *lidos;
        qCDebug(lcApp).noquote() << u"Produtos encontrados: %1"_s.arg(produtos.size());
    }
    carregando = false;
    emit changed();
    if (!lidos)
        emit falha();
}

QStringList ProdutosController::chips() const
{
    QStringList out;
    for (const QString& value : {fito.CULTURA, fito.CLASSE, fito.PRAGA_NOME_COMUM})
        if (!value.isEmpty())
            out << value;
    return out;
}

QString ProdutosController::marca(const QString& marcaComercial)
{
    QString text = marcaComercial.trimmed();
    // The order matters: "A; B;C" first becomes "A | B;C" and then "A | BC".
    text.replace(u"; "_s, u" | "_s);
    text.remove(u';');
    return text;
}
