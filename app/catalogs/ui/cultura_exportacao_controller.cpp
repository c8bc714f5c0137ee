/*
 * Holds the crop-export form's state. A static table of rows links each nutrient to its label, the
 * record's value and unit fields, and a default unit. initController loads the available units
 * first, then either starts a new record with the default units or fills the text controllers from
 * an existing one. The setters write through the row's member pointers. Saving validates the crop,
 * N, P and K, then inserts the record and closes the page with it.
 */
#include "catalogs/ui/cultura_exportacao_controller.h"

#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/select_repository_catalogs.h"
#include "catalogs/ui/cultura_page.h"
#include "catalogs/unidade_medida_repository.h"
#include "common/double_format.h"
#include "common/ui/nav.h"
#include "common/uuid_generate.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {
using E = CulturaExportacaoApi;
using A = AppLocalizations;
} // namespace

const std::array<CulturaExportacaoController::Linha, CulturaExportacaoController::kNutrientes>&
CulturaExportacaoController::linhas()
{
    // Rows are indexed by Nutriente value in unidadeDe, setValor and setUnidade, so their order
    // must match the enum. N through S default to g/kg, and B through Mo to mg/kg.
    static const std::array<Linha, kNutrientes> list{{
        {N, &A::culturaExportacaoNutrienteN, &E::vN, &E::uN, u"g/kg"},
        {P, &A::culturaExportacaoNutrienteP, &E::vP, &E::uP, u"g/kg"},
        {K, &A::culturaExportacaoNutrienteK, &E::vK, &E::uK, u"g/kg"},
        {Ca, &A::culturaExportacaoNutrienteCa, &E::vCa, &E::uCa, u"g/kg"},
        {Mg, &A::culturaExportacaoNutrienteMg, &E::vMg, &E::uMg, u"g/kg"},
        {S, &A::culturaExportacaoNutrienteS, &E::vS, &E::uS, u"g/kg"},
        {B, &A::culturaExportacaoNutrienteB, &E::vB, &E::uB, u"mg/kg"},
        {Fe, &A::culturaExportacaoNutrienteFe, &E::vFe, &E::uFe, u"mg/kg"},
        {Mn, &A::culturaExportacaoNutrienteMn, &E::vMn, &E::uMn, u"mg/kg"},
        {Cu, &A::culturaExportacaoNutrienteCu, &E::vCu, &E::uCu, u"mg/kg"},
        {Zn, &A::culturaExportacaoNutrienteZn, &E::vZn, &E::uZn, u"mg/kg"},
        {Mo, &A::culturaExportacaoNutrienteMo, &E::vMo, &E::uMo, u"mg/kg"},
    }};
    return list;
}

CulturaExportacaoController::CulturaExportacaoController(QObject* parent) : QObject(parent) {}

void CulturaExportacaoController::initController(const std::optional<CulturaExportacaoApi>& record)
{
    // Units are loaded before the record so that unidadeDe has a list to search.
    getUnidades();
    if (!record) {
        exportacao = CulturaExportacaoApi();
        exportacao.uuid = UuidGenerate::newUuidV4();
        for (const Linha& linha : linhas())
            exportacao.*linha.unidade = QString::fromUtf16(linha.unidadePadrao);
        emit changed();
        return;
    }
    exportacao = *record;
    for (const Linha& linha : linhas()) {
        const std::optional<double>& v = exportacao.*linha.valor;
        // Stored values are shown with two fixed decimals, and a missing value shows as empty
        // text.
        valores[linha.nutriente].setText(v ? DoubleFormat::toFormatWithFixedTwoDecimals(*v) : QString());
    }
    emit changed();
}

void CulturaExportacaoController::getUnidades()
{
    // changed is emitted on both sides of the load, so the page can show and then clear its
    // loading state.
    loading = true;
    emit changed();
    unidades.clear();
    for (const UnidadeMedida& u : UnidadeMedidaRepository().select())
        if (u.tipo == TipoUnidadeMedida::exportacao)
            unidades.append(u);
    if (unidades.isEmpty()) {
        // Every row needs a unit to show: the export units of a new database.
        for (const QString& abreviacao : {u"g/kg"_s, u"mg/kg"_s, u"kg/t"_s, u"g/t"_s})
            unidades.append(UnidadeMedida(TipoUnidadeMedida::exportacao, abreviacao));
    }
    loading = false;
    emit changed();
}

UnidadeMedida CulturaExportacaoController::localizaUnidade(const QString& abreviacao) const
{
    for (const UnidadeMedida& u : unidades)
        if (u.abreviacao == abreviacao)
            return u;
    // An unknown abbreviation falls back to the first unit in the list. For example, a stored
    // "kg/ha" not in the list gives the first unit. A synthetic unit is built only when the list
    // is empty.
    return unidades.isEmpty() ? UnidadeMedida(TipoUnidadeMedida::exportacao, abreviacao) : unidades.first();
}

UnidadeMedida CulturaExportacaoController::unidadeDe(Nutriente nutriente) const
{
    const Linha& linha = linhas()[nutriente];
    const QString& stored = exportacao.*linha.unidade;
    // An empty stored unit falls back to the row's default, for example "mg/kg" for Zn.
    return localizaUnidade(stored.isEmpty() ? QString::fromUtf16(linha.unidadePadrao) : stored);
}

QCoro::Task<> CulturaExportacaoController::setCultura(QWidget* page)
{
    QPointer<CulturaExportacaoController> self(this);
    SelectRepository::RecordArgs args;
    if (exportacao.cultura)
        args.idSelected = exportacao.cultura->id;
    PickerList<CulturaApi> list = SelectRepository::selectCultura(args);
    const std::optional<CulturaApi> chosen = co_await pickOne<CulturaApi>(page, std::move(list));
    // A cancelled picker, or a controller destroyed while it was open, leaves the crop unchanged.
    if (!self || !chosen)
        co_return;
    chooseCultura(*chosen);
}

void CulturaExportacaoController::chooseCultura(const std::optional<CulturaApi>& cultura)
{
    exportacao.cultura = cultura;
    emit changed();
}

QCoro::Task<> CulturaExportacaoController::cadastraCultura(QWidget* page)
{
    QPointer<CulturaExportacaoController> self(this);
    InputStyle::releaseFocus();
    const std::optional<CulturaApi> nova = co_await Nav::push<CulturaApi>(page, new CulturaPage);
    if (!self || !nova)
        co_return;
    chooseCultura(*nova);
}

void CulturaExportacaoController::setValor(Nutriente nutriente, double value)
{
    exportacao.*linhas()[nutriente].valor = value;
}

void CulturaExportacaoController::setUnidade(Nutriente nutriente, const UnidadeMedida& unidade)
{
    exportacao.*linhas()[nutriente].unidade = unidade.abreviacao;
}

std::optional<QString> CulturaExportacaoController::firstFailure(const AppLocalizations& texts) const
{
    if (!exportacao.cultura || exportacao.cultura->nome.isEmpty())
        return texts.culturaExportacaoErroInformeCultura();
    // Only N, P and K are required. The check is whether the value is present, so an entered 0
    // passes.
    if (!exportacao.vN)
        return texts.culturaExportacaoErroInformeN();
    if (!exportacao.vP)
        return texts.culturaExportacaoErroInformeP();
    if (!exportacao.vK)
        return texts.culturaExportacaoErroInformeK();
    return std::nullopt;
}

QCoro::Task<> CulturaExportacaoController::saveCulturaExportacao(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    if (!CulturaExportacaoRepository().insertApi(exportacao)) {
        FormFlow::writeFailed(shown); // logged by the repository; the form stays as it is
        co_return;
    }
    FormFlow::closeWith(shown, exportacao);
}

QCoro::Task<> CulturaExportacaoController::deleteCulturaExportacao(QWidget* page)
{
    QPointer<QWidget> shown(page);
    FormFlow::Deletion deletion;
    // The lambda captures a copy of the record as it is when the delete starts.
    deletion.remove = [record = exportacao] { return CulturaExportacaoRepository().deleteApi(record); };
    if (co_await FormFlow::confirmThenDelete(page, std::move(deletion)))
        FormFlow::close(shown);
}
