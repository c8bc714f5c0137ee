/*
 * Loads and shapes one product's pests for its sheet. initController sets the product and the busy
 * flag, runs the pest query of its registration number through FitoConsulta and stores the result
 * grouped by crop with agrupar. The static helpers turn registry texts into what the sheet shows.
 */
#include "reference/produto_controller.h"

#include "common/app_exception_logger.h"
#include "reference/fito_consulta.h"

#include <QPointer>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

ProdutoController::ProdutoController(QObject* parent) : QObject(parent) {}

QCoro::Task<> ProdutoController::initController(FitossanitarioApi produto)
{
    // The coroutine may resume after the controller is destroyed; the guard stops any member
    // access then.
    QPointer<ProdutoController> self(this);
    carregando = true;
    fito = std::move(produto);
    emit changed();
    // A null registration number is passed to the query as an empty text.
    const QString registro = fito.NR_REGISTRO.isNull() ? u""_s : fito.NR_REGISTRO;
    std::optional<QList<PragaApi>> lidas;
    try {
        std::function<QList<PragaApi>(const FitossanitarioRepository&)> consulta =
            [registro](const FitossanitarioRepository& repository) { return repository.selectAllProblemas(registro); };
        lidas = co_await FitoConsulta::run<QList<PragaApi>>(std::move(consulta));
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"ProdutoController.getPragas"_s);
    }
    if (!self)
        co_return;
    if (lidas)
        pragasPorCultura = agrupar(*lidas);
    carregando = false;
    emit changed();
    if (!lidas)
        emit falha();
}

QList<CulturaPragas> ProdutoController::agrupar(QList<PragaApi> pragas)
{
    // Stable, so the pests of one crop keep their query order; a null crop compares equal to an
    // empty text and sorts before any other crop.
    std::stable_sort(pragas.begin(), pragas.end(), [](const PragaApi& a, const PragaApi& b) {
        return QString::compare(a.cultura, b.cultura, Qt::CaseSensitive) < 0;
    });
    QList<CulturaPragas> grupos;
    for (const PragaApi& praga : std::as_const(pragas)) {
        const QString cultura = praga.cultura.isNull() ? u""_s : praga.cultura;
        // Sorted, so each crop's pests lie together.
        if (grupos.isEmpty() || grupos.last().cultura != cultura)
            grupos.append({cultura, {praga}});
        else
            grupos.last().pragas.append(praga);
    }
    return grupos;
}

void ProdutoController::ordenar(QList<PragaApi>& pragas)
{
    // Each key is computed once before sorting, and the stable sort keeps pests with equal keys,
    // such as names that differ only in case or accents, in their order.
    QList<std::pair<QString, PragaApi>> keyed;
    keyed.reserve(pragas.size());
    for (const PragaApi& praga : std::as_const(pragas))
        keyed.append({praga.nome(), praga});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        pragas[i] = keyed.at(i).second;
}

bool ProdutoController::situacaoAtiva(const QString& situacao) { return situacao.toLower() == u"true"_s; }

QString ProdutoController::semControle(const QString& text)
{
    QString out = text;
    return out.replace(QChar(0x0096), u'|');
}

QString ProdutoController::termoBusca(const QString& marca) { return u"bula "_s + marca; }
