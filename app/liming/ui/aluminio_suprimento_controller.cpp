/*
 * Drives the aluminium neutralisation method: besides the lime, it needs a crop from the liming
 * crop list. Each crop is a semicolon-separated entry whose first field is the name and whose next
 * two fields are read as the requirement and the tolerated saturation. Choosing or deleting a crop
 * clears the current result through limpar, while saving and restoring move the entry through the
 * calagem's cultura field. formula passes both values to FormulaAluminioTrocavel and keeps them.
 */
#include "liming/ui/aluminio_suprimento_controller.h"

#include "common/app_string.h"
#include "liming/select_repository_liming.h"
#include "db/ui/select_picker.h"
#include "l10n/localizations.h"
#include "liming/formula_aluminio_trocavel.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AluminioSuprimentoController::AluminioSuprimentoController(QObject* parent)
    : CalagemUmCalcarioController(EnumMetodoCalagem::NEUTRALIZACAO_ALUMINIO, parent)
{
}

QString AluminioSuprimentoController::nomeCultura() const
{
    // The name is the entry's first field, trimmed; it is empty when no crop is chosen.
    return m_cultura ? m_cultura->section(u';', 0, 0).trimmed() : QString();
}

AluminioSuprimentoController::Valores AluminioSuprimentoController::valores(const QString& cultura)
{
    const QStringList campos = cultura.split(u';');
    // The list writes its numbers with a dot; read in the interface language,
    // "2.0" would be twenty in Portuguese.
    const auto numero = [&](int i) {
        // A missing field counts 0: an entry "X;2.0" gives a requirement of 2.0 and a saturation
        // of 0.
        return i < campos.size() ? AppString::toDoubleReplace(campos[i].trimmed(), {}, u"en"_s) : 0.0;
    };
    return {numero(1), numero(2)};
}

QCoro::Task<> AluminioSuprimentoController::setCultura(QWidget* page)
{
    // The controller can be destroyed while the picker is open; the QPointer is then null and the
    // coroutine stops before touching members. A cancelled pick leaves the crop as it was.
    QPointer<AluminioSuprimentoController> self(this);
    auto list = SelectRepository::selectCulturaCalagem(m_cultura);
    const std::optional<QString> escolhida = co_await pickOne(page, std::move(list));
    if (!self || !escolhida)
        co_return;
    escolheCultura(escolhida);
}

void AluminioSuprimentoController::deleteCultura() { escolheCultura(std::nullopt); }

void AluminioSuprimentoController::escolheCultura(std::optional<QString> cultura)
{
    // A blank entry counts as no crop, so the lack of a crop is reported again.
    m_cultura = cultura && !cultura->trimmed().isEmpty() ? std::move(cultura) : std::nullopt;
    limpar();
}

QString AluminioSuprimentoController::rotuloRelatorio(const AppLocalizations& texts) const
{
    return texts.tipoCalagemNeutralizacao();
}

void AluminioSuprimentoController::restaurarEntradas(const Calagem& c)
{
    // Restoring sets the crop without calling limpar, unlike escolheCultura.
    m_cultura = c.cultura.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(c.cultura);
}

void AluminioSuprimentoController::preencherEntradas(Calagem& c) const { c.cultura = m_cultura.value_or(QString()); }

std::optional<CalagemMetodoController::Falta> AluminioSuprimentoController::primeiraFalta(const AppLocalizations& texts) const
{
    // The lime is checked before the crop, so with both missing only the lime is reported.
    if (!m_calcario)
        return Falta{texts.informeCalcario()};
    if (!m_cultura)
        return Falta{texts.informeCultura()};
    return std::nullopt;
}

DoseCalagem AluminioSuprimentoController::formula(const AnaliseApi& analise, const CalcarioApi& calcario) const
{
    // m_cultura is dereferenced, so a crop must be chosen; primeiraFalta reports when it is not.
    const Valores v = valores(*m_cultura);
    // These are assigned inside a const method, so the language requires them to be mutable; they
    // keep the values of the last calculation.
    m_exigencia = v.exigencia;
    m_saturacao = v.saturacaoTolerada;
    return FormulaAluminioTrocavel::calcularSuprimentoCaMg(analise, calcario, v.exigencia, v.saturacaoTolerada);
}
