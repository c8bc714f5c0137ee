/*
 * Adapts the one-lime liming controller to the Acre Ca-Mg method. The lime picker is limited to
 * the dolomitic base code, and a new lime starts as dolomitic with PRNT 100. The dose comes from
 * FormulaAcreCaMg, and both the saved calagem and the PDF put lime and dose on the dolomitic side.
 */
#include "liming/ui/acre_ca_mg_controller.h"

#include "common/uuid_generate.h"
#include "l10n/localizations.h"
#include "liming/formula_acre_ca_mg.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QString kDolomitico = u"CALCARIO_DOLOMITICO"_s;

// A missing slot, an unconvertible value or a non-finite one all read as 0, so the page always has
// a number to show.
double cmolc(const std::optional<Nutriente>& n)
{
    const std::optional<double> v = n ? n->valorCmolCdm3() : std::nullopt;
    return v && std::isfinite(*v) ? *v : 0.0;
}
} // namespace

AcreCaMgController::AcreCaMgController(QObject* parent)
    : CalagemUmCalcarioController(EnumMetodoCalagem::ACRE_CA_MG, parent)
{
}

double AcreCaMgController::ca() const { return analise() ? cmolc(analise()->calcio) : 0.0; }
double AcreCaMgController::mg() const { return analise() ? cmolc(analise()->magnesio) : 0.0; }

QString AcreCaMgController::rotuloRelatorio(const AppLocalizations& texts) const { return texts.tipoCalagemAcreCaMg(); }

QStringList AcreCaMgController::baseCodesCalcario() const { return {kDolomitico}; }

std::optional<CalcarioApi> AcreCaMgController::calcarioNovo() const
{
    CalcarioApi c;
    c.uuid = UuidGenerate::newUuidV4();
    c.tipo = u"Dolomítico"_s;
    c.isDefault = false;
    c.baseCode = kDolomitico;
    c.prnt = 100.0;
    return c;
}

std::optional<CalagemMetodoController::Falta> AcreCaMgController::primeiraFalta(const AppLocalizations& texts) const
{
    // The dolomitic lime is this method's only input, so it is the only missing item reported.
    if (!m_calcario)
        return Falta{texts.informeCalcarioDolomitico()};
    return std::nullopt;
}

DoseCalagem AcreCaMgController::formula(const AnaliseApi& analise, const CalcarioApi& calcario) const
{
    return FormulaAcreCaMg::calcular(analise, calcario);
}

void AcreCaMgController::preencher(Calagem& c) const
{
    // Resetting the calcitic slot keeps an earlier calcitic entry from staying beside the
    // dolomitic one.
    c.calcitico.reset();
    c.dolomitico = CalcarioElement{m_calcario, m_dose};
}

PdfCalagem::Entrada AcreCaMgController::entradaRelatorio() const
{
    PdfCalagem::Entrada e;
    e.analise = analise().value_or(AnaliseApi());
    e.metodo = rotuloRelatorio(t());
    e.dolomitico = m_calcario;
    // A missing dose goes into the report as 0 rather than empty.
    e.doseDolomitico = m_dose.value_or(0);
    return e;
}
