/*
 * Holds the logic shared by liming methods that give one lime and one dose. The state is the
 * chosen lime and the dose. The picker, the delete action and the lime form all end in
 * escolheCalcario, which replaces the lime and calls limpar so that any result is dropped.
 * calcular runs the subclass formula. restaurar and preencher move the lime, the dose and the
 * subclass inputs out of and into a Calagem record, and the two report entries are built from the
 * same state.
 */
#include "liming/ui/calagem_um_calcario_controller.h"

#include "catalogs/ui/calcario_page.h"
#include "common/ui/nav.h"
#include "catalogs/select_repository_catalogs.h"
#include "db/ui/select_picker.h"
#include "l10n/localizations.h"
#include "liming/relatorio_functions.h"

#include <QPointer>

void CalagemUmCalcarioController::restaurar(const Calagem& c)
{
    // The calcitic slot is checked first, so its lime wins when both slots hold one; with neither,
    // the lime is cleared.
    if (c.calcitico && c.calcitico->calcario)
        m_calcario = c.calcitico->calcario;
    else if (c.dolomitico && c.dolomitico->calcario)
        m_calcario = c.dolomitico->calcario;
    else
        m_calcario.reset();
    restaurarEntradas(c);
}

std::optional<MotivoSemDose> CalagemUmCalcarioController::calcular()
{
    // Without an analysis or a lime the reason is always faltaTeorProduto.
    if (!analise() || !m_calcario)
        return MotivoSemDose::faltaTeorProduto;
    // The formula gives either a dose or a reason; on a reason, m_dose is left as it was.
    const DoseCalagem r = formula(*analise(), *m_calcario);
    if (!r.temDose())
        return r.motivo();
    m_dose = *r.dose();
    return std::nullopt;
}

void CalagemUmCalcarioController::preencher(Calagem& c) const
{
    // Lime and dose go into the record first, then the subclass adds its own fields.
    c.preencherCalcario(m_calcario, m_dose);
    preencherEntradas(c);
}

void CalagemUmCalcarioController::escolheCalcario(std::optional<CalcarioApi> calcario)
{
    m_calcario = std::move(calcario);
    limpar();
}

PickerList<CalcarioApi> CalagemUmCalcarioController::listaCalcarios() const
{
    SelectRepository::CalcarioArgs args;
    args.baseCodes = baseCodesCalcario();
    args.selected = m_calcario ? m_calcario->id : std::nullopt;
    return SelectRepository::selectCalcario(args);
}

QCoro::Task<> CalagemUmCalcarioController::setCalcario(QWidget* page)
{
    // After the await the controller may have been destroyed, so self is checked before any member
    // is touched; a cancelled pick changes nothing.
    QPointer<CalagemUmCalcarioController> self(this);
    auto list = listaCalcarios();
    const std::optional<CalcarioApi> escolhido = co_await pickOne(page, std::move(list));
    if (!self || !escolhido)
        co_return;
    escolheCalcario(escolhido);
}

void CalagemUmCalcarioController::deleteCalcario() { escolheCalcario(std::nullopt); }

QCoro::Task<> CalagemUmCalcarioController::cadastraCalcario(QWidget* page)
{
    QPointer<CalagemUmCalcarioController> self(this);
    // The form opens with the subclass's preset lime, or blank when calcarioNovo gives none.
    QWidget* form = new CalcarioPage(calcarioNovo());
    const std::optional<CalcarioApi> salvo = co_await Nav::push<CalcarioApi>(page, form);
    if (!self || !salvo)
        co_return;
    escolheCalcario(salvo);
}

PdfCalagem::Entrada CalagemUmCalcarioController::entradaRelatorio() const
{
    // One lime goes to the side of its kind; a magnesian one to the calcitic side.
    PdfCalagem::Entrada e;
    e.analise = analise().value_or(AnaliseApi());
    e.metodo = rotuloRelatorio(t());
    // With no result the report shows a dose of 0.
    const double dose = m_dose.value_or(0);
    // With no lime, or a lime that is not dolomitic, the values go to the calcitic side; for
    // example, no lime gives an empty calcitic lime with dose 0.
    if (m_calcario && m_calcario->isDolomitico()) {
        e.dolomitico = m_calcario;
        e.doseDolomitico = dose;
    } else {
        e.calcitico = m_calcario;
        e.doseCalcitico = dose;
    }
    return e;
}

RelatorioEvolucao::Entrada CalagemUmCalcarioController::entradaEvolucao() const
{
    RelatorioEvolucao::Entrada e;
    e.atual = analise().value_or(AnaliseApi());
    // Unlike the liming report, the evolution report always places the lime and its dose in the
    // calcitic fields, whatever the lime's kind.
    e.estimada = RelatorioFunctions::gerarCalcularAnaliseFinal(e.atual, m_calcario, m_dose);
    e.calcarioCalcitico = m_calcario;
    e.doseCalcitico = m_dose;
    return e;
}
