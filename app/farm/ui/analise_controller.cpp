/*
 * Holds the soil analysis being edited, the text fields that show its numbers, and the chosen
 * owner, which the analysis does not store itself. initController must run first. It loads the
 * analysis units, then either starts a new record or copies an existing one into the fields.
 * Pickers and registration pages feed the escolhe* methods, which keep owner, property and field
 * consistent. The value and unit setters fill the nutrient slots, and changes to hydrogen or
 * aluminium recompute H+Al. salvaAnalise checks the required data and then the value ranges before
 * inserting; deleteAnalise asks for confirmation first.
 */
#include "farm/ui/analise_controller.h"

#include "catalogs/unidade_medida_repository.h"
#include "common/double_format.h"
#include "common/en_tipo_solo.h"
#include "common/repository_guard.h"
#include "common/ui/nav.h"
#include "common/uuid_generate.h"
#include "common/value_range.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "farm/analise_repository.h"
#include "farm/analise_rotulos.h"
#include "farm/select_repository_farm.h"
#include "farm/ui/campo_page.h"
#include "farm/ui/propriedade_page.h"
#include "farm/ui/proprietario_page.h"
#include "farm/ui/solicitante_page.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Absent and non-finite values (NaN, infinity) both show as empty text.
QString threeDecimals(const std::optional<double>& value)
{
    return value && std::isfinite(*value) ? DoubleFormat::toFormatWithThreeDecimals(*value) : QString();
}

QString slotText(const std::optional<Nutriente>& slot)
{
    // An absent slot and a slot without a value both give empty text.
    return slot ? threeDecimals(slot->valor) : QString();
}

// A slot that exists but holds no value counts as missing.
bool hasValue(const std::optional<Nutriente>& slot) { return slot && slot->valor.has_value(); }

} // namespace

AnaliseController::AnaliseController(QObject* parent) : QObject(parent) {}

void AnaliseController::initController(const std::optional<AnaliseApi>& record)
{
    // The units are loaded before either branch, so new and existing analyses both have them.
    getUnidades();
    if (!record) {
        analise = AnaliseApi();
        analise.uuid = UuidGenerate::newUuidV4();
        analise.data = QDateTime::currentDateTime();
        // A new analysis starts with sodium at 0 cmolc/dm³, and its field shows 0 with two fixed
        // decimals. Phosphorus starts in mg/dm³ with no value, so it still counts as missing until
        // a value is typed.
        analise.sodio = Nutriente(EnNutriente::sodio, 0.0, Nutriente::kCmolc);
        analise.fosforo = Nutriente(EnNutriente::fosforo, std::nullopt, Nutriente::kMgDm3);
        // This clears any owner left from an earlier call.
        proprietario.reset();
        sodio.setText(DoubleFormat::toFormatWithFixedTwoDecimals(0.0));
        emit changed();
        return;
    }
    analise = *record;
    proprietario.reset();
    // The owner comes only from the property. An analysis without a property therefore has no
    // owner, and firstFailure stops there.
    if (analise.propriedade)
        proprietario = analise.propriedade->proprietario;
    area.setText(threeDecimals(analise.area));
    hidrogenio.setText(slotText(analise.hidrogenio));
    aluminio.setText(slotText(analise.aluminio));
    hidroAlumi.setText(slotText(analise.hidroAlumi));
    calcio.setText(slotText(analise.calcio));
    magnesio.setText(slotText(analise.magnesio));
    potassio.setText(slotText(analise.potassio));
    sodio.setText(slotText(analise.sodio));
    fosforo.setText(slotText(analise.fosforo));
    pH.setText(threeDecimals(analise.pH));
    mo.setText(threeDecimals(analise.mo));
    // The stored clay content is replaced by what getTeorArgila gives, before the field shows it.
    analise.teorArgila = analise.getTeorArgila();
    teorArgila.setText(threeDecimals(analise.teorArgila));
    emit changed();
}

void AnaliseController::getUnidades()
{
    // When reading fails, the guard's empty list leads to the cmolc fallback below.
    const QList<UnidadeMedida> all = RepositoryGuard::run(u"Erro ao listar unidades"_s, QList<UnidadeMedida>(),
                                                          [] { return UnidadeMedidaRepository().select(); });
    unidades.clear();
    for (const UnidadeMedida& u : all)
        if (u.tipo == TipoUnidadeMedida::analise)
            unidades.append(u);
    // After this call the list is never empty.
    if (unidades.isEmpty())
        unidades.append(UnidadeMedida(TipoUnidadeMedida::analise, Nutriente::kCmolc));
}

UnidadeMedida AnaliseController::localizaUnidade(const QString& abreviacao) const
{
    // With no units loaded, the unit is built from the abbreviation, or from cmolc when the
    // abbreviation is empty.
    if (unidades.isEmpty())
        return UnidadeMedida(TipoUnidadeMedida::analise, abreviacao.isEmpty() ? Nutriente::kCmolc : abreviacao);
    for (const UnidadeMedida& u : unidades)
        if (u.abreviacao == abreviacao)
            return u;
    // An abbreviation with no match falls back to the first loaded unit.
    return unidades.first();
}

QList<UnidadeMedida> AnaliseController::unidadesHidroAlumi() const
{
    QList<UnidadeMedida> list;
    // Always two entries, cmolc then mmolc. Each uses the loaded unit when one matches (the last
    // match if there are several) and a unit built from the abbreviation otherwise.
    for (const QString& abreviacao : {Nutriente::kCmolc, Nutriente::kMmolc}) {
        UnidadeMedida found(TipoUnidadeMedida::analise, abreviacao);
        for (const UnidadeMedida& u : unidades)
            if (u.abreviacao == abreviacao)
                found = u;
        list.append(found);
    }
    return list;
}

// --- choices ---

void AnaliseController::escolheProprietario(const ProprietarioApi& chosen)
{
    // A new owner makes the property and field chosen before stale, so both are cleared.
    proprietario = chosen;
    analise.propriedade.reset();
    analise.campo.reset();
    emit changed();
}

void AnaliseController::escolhePropriedade(const PropriedadeApi& chosen)
{
    analise.propriedade = chosen;
    analise.campo.reset();
    emit changed();
}

void AnaliseController::escolheCampo(const CampoApi& chosen)
{
    analise.campo = chosen;
    // Choosing a field also sets its property and that property's owner. A field without a
    // property clears both.
    analise.propriedade = chosen.propriedade;
    proprietario = chosen.propriedade ? chosen.propriedade->proprietario : std::nullopt;
    emit changed();
}

void AnaliseController::escolheSolicitante(const SolicitanteApi& chosen)
{
    analise.solicitante = chosen;
    emit changed();
}

void AnaliseController::escolheTipoSolo(const QString& label)
{
    analise.tipoSolo = label;
    // The clay content is recomputed from the new class, and its field is rewritten to match.
    analise.teorArgila = analise.getTeorArgila();
    teorArgila.setText(threeDecimals(analise.teorArgila));
    emit changed();
}

QCoro::Task<> AnaliseController::setProprietario(QWidget* page)
{
    // The controller may be destroyed while the picker is open. The result is applied only if it
    // still exists and a record came back.
    QPointer<AnaliseController> self(this);
    SelectRepository::RecordArgs args;
    if (proprietario)
        args.idSelected = proprietario->id;
    const std::optional<ProprietarioApi> chosen =
        co_await pickOne<ProprietarioApi>(page, SelectRepository::selectProprietario(args));
    if (self && chosen)
        escolheProprietario(*chosen);
}

QCoro::Task<> AnaliseController::setPropriedade(QWidget* page)
{
    QPointer<AnaliseController> self(this);
    SelectRepository::PropriedadeArgs args;
    // The properties offered are restricted to the chosen owner's, and the current property is
    // preselected.
    if (proprietario)
        args.idProprietario = proprietario->id;
    if (analise.propriedade)
        args.idSelected = analise.propriedade->id;
    const std::optional<PropriedadeApi> chosen =
        co_await pickOne<PropriedadeApi>(page, SelectRepository::selectPropriedade(args));
    if (self && chosen)
        escolhePropriedade(*chosen);
}

QCoro::Task<> AnaliseController::setSolicitante(QWidget* page)
{
    QPointer<AnaliseController> self(this);
    SelectRepository::RecordArgs args;
    if (analise.solicitante)
        args.idSelected = analise.solicitante->id;
    const std::optional<SolicitanteApi> chosen =
        co_await pickOne<SolicitanteApi>(page, SelectRepository::selectSolicitante(args));
    if (self && chosen)
        escolheSolicitante(*chosen);
}

QCoro::Task<> AnaliseController::setCampo(QWidget* page)
{
    QPointer<AnaliseController> self(this);
    SelectRepository::CampoArgs args;
    // The fields offered are narrowed by owner and by property, whichever are chosen.
    if (proprietario)
        args.idProprietario = proprietario->id;
    if (analise.propriedade)
        args.idPropriedade = analise.propriedade->id;
    if (analise.campo)
        args.idSelected = analise.campo->id;
    const std::optional<CampoApi> chosen = co_await pickOne<CampoApi>(page, SelectRepository::selectCampo(args));
    if (self && chosen)
        escolheCampo(*chosen);
}

QCoro::Task<> AnaliseController::setTipoSolo(QWidget* page)
{
    QPointer<AnaliseController> self(this);
    // An empty tipoSolo means no row is preselected.
    const std::optional<QString> current =
        analise.tipoSolo.isEmpty() ? std::optional<QString>() : std::optional<QString>(analise.tipoSolo);
    const std::optional<QString> chosen = co_await pickOne<QString>(page, SelectRepository::selectTipoSolo(current));
    if (self && chosen)
        escolheTipoSolo(*chosen);
}

QCoro::Task<> AnaliseController::cadastraProprietario(QWidget* page)
{
    QPointer<AnaliseController> self(this);
    InputStyle::releaseFocus();
    const std::optional<ProprietarioApi> novo = co_await Nav::push<ProprietarioApi>(page, new ProprietarioPage);
    if (!self || !novo)
        co_return;
    // Unlike escolheProprietario, this leaves the property and field already chosen untouched.
    proprietario = *novo;
    emit changed();
}

QCoro::Task<> AnaliseController::cadastraPropriedade(QWidget* page)
{
    QPointer<AnaliseController> self(this);
    InputStyle::releaseFocus();
    std::optional<PropriedadeApi> nova;
    // The page is prefilled with the owner only when that owner is saved (has an id). Otherwise it
    // receives nullopt.
    if (proprietario && proprietario->id) {
        nova = PropriedadeApi();
        nova->uuid = UuidGenerate::newUuidV4();
        nova->proprietario = proprietario;
        nova->isDefault = false;
    }
    const std::optional<PropriedadeApi> saved = co_await Nav::push<PropriedadeApi>(page, new PropriedadePage(nova));
    if (!self || !saved)
        co_return;
    analise.propriedade = *saved;
    // The saved property's owner replaces the chosen owner, and the field is kept.
    proprietario = saved->proprietario;
    emit changed();
}

QCoro::Task<> AnaliseController::cadastraSolicitante(QWidget* page)
{
    QPointer<AnaliseController> self(this);
    InputStyle::releaseFocus();
    const std::optional<SolicitanteApi> novo = co_await Nav::push<SolicitanteApi>(page, new SolicitantePage);
    if (!self || !novo)
        co_return;
    analise.solicitante = *novo;
    emit changed();
}

QCoro::Task<> AnaliseController::cadastraCampo(QWidget* page)
{
    QPointer<AnaliseController> self(this);
    InputStyle::releaseFocus();
    std::optional<CampoApi> novo;
    // The new field is prefilled with the property only when that property has an id.
    if (analise.propriedade && analise.propriedade->id) {
        novo = CampoApi();
        novo->uuid = UuidGenerate::newUuidV4();
        novo->propriedade = analise.propriedade;
        novo->isDefault = false;
    }
    const std::optional<CampoApi> saved = co_await Nav::push<CampoApi>(page, new CampoPage(novo));
    if (!self || !saved)
        co_return;
    // This goes through escolheCampo, so the property and owner follow the saved field.
    escolheCampo(*saved);
}

void AnaliseController::deleteProprietario()
{
    // Clearing works downward: the owner takes the property and field with it, the property takes
    // the field, and the field goes alone.
    proprietario.reset();
    analise.propriedade.reset();
    analise.campo.reset();
    emit changed();
}

void AnaliseController::deletePropriedade()
{
    analise.propriedade.reset();
    analise.campo.reset();
    emit changed();
}

void AnaliseController::deleteSolicitante()
{
    analise.solicitante.reset();
    emit changed();
}

void AnaliseController::deleteCampo()
{
    analise.campo.reset();
    emit changed();
}

void AnaliseController::deleteTipoSolo()
{
    // The clay content and its field are cleared along with the class.
    analise.tipoSolo.clear();
    analise.teorArgila.reset();
    teorArgila.clear();
    emit changed();
}

// --- values ---

void AnaliseController::setDataAnalise(const QDateTime& date)
{
    analise.data = date;
    emit changed();
}

void AnaliseController::setTeorArgila(double value)
{
    analise.teorArgila = value;
    // The class always follows the clay typed last: a content no class holds
    // (above 100 %, below 0) leaves none rather than the class of a keystroke
    // on the way ("15" on the way to "150").
    const std::optional<EnTipoSolo> classe = EnTipoSoloOps::fromArgila(value);
    analise.tipoSolo = classe ? EnTipoSoloOps::textoArmazenado(*classe) : QString();
    // This emits only tipoSoloChanged, not changed, and leaves the clay field's text as typed.
    emit tipoSoloChanged();
}

void AnaliseController::setValor(std::optional<Nutriente>& slot, EnNutriente tag, double value)
{
    // A slot created here always gets cmolc, whatever the nutrient. An existing slot keeps its
    // unit, such as phosphorus in mg/dm³ on a new analysis.
    if (!slot)
        slot = Nutriente(tag, value, Nutriente::kCmolc);
    else
        slot->valor = value;
}

void AnaliseController::setUnidade(std::optional<Nutriente>& slot, EnNutriente tag, const UnidadeMedida& unidade)
{
    // A slot created by choosing a unit has no value until one is typed.
    if (!slot)
        slot = Nutriente(tag, std::nullopt, unidade.abreviacao);
    else
        slot->unidade = unidade.abreviacao;
}

void AnaliseController::setExtrator(std::optional<Nutriente>& slot, EnNutriente tag, const ExtratorApi& extrator)
{
    if (!slot)
        slot = Nutriente(tag, std::nullopt, Nutriente::kCmolc);
    // The slot is ensured first, so the extractor is always stored.
    slot->extrator = extrator;
}

void AnaliseController::somaHidroAlumi(bool resetUnit)
{
    // Nothing is summed until both hydrogen and aluminium have values.
    if (!hasValue(analise.hidrogenio) || !hasValue(analise.aluminio))
        return;
    // Each value is converted to cmolc/dm³ by its own slot. A unit that cannot be converted gives
    // nullopt and stops the sum.
    const std::optional<double> h = analise.hidrogenio->valorCmolCdm3();
    const std::optional<double> al = analise.aluminio->valorCmolCdm3();
    if (!h || !al || !std::isfinite(*h + *al))
        return;
    // With resetUnit set, or when there is no slot, H+Al is rebuilt in cmolc/dm³, which drops any
    // earlier mmolc choice.
    if (resetUnit || !analise.hidroAlumi)
        analise.hidroAlumi = Nutriente(EnNutriente::outro, std::nullopt, Nutriente::kCmolc);
    // H+Al keeps mmolc/dm³ when it was chosen; any other unit goes back to cmolc/dm³.
    if (analise.hidroAlumi->unidade != Nutriente::kMmolc)
        analise.hidroAlumi->unidade = Nutriente::kCmolc;
    const double sum = *h + *al;
    // Example: H 2 and Al 0.5 cmolc/dm³ give 2.5, or 25 when H+Al is in mmolc/dm³. The field shows
    // the result with two fixed decimals.
    analise.hidroAlumi->valor = analise.hidroAlumi->unidade == Nutriente::kMmolc ? sum * 10 : sum;
    hidroAlumi.setText(DoubleFormat::toFormatWithFixedTwoDecimals(*analise.hidroAlumi->valor));
    emit hidroAlumiChanged();
}

void AnaliseController::setHidrogenio(double value)
{
    setValor(analise.hidrogenio, EnNutriente::hidrogenio, value);
    // A hydrogen change keeps H+Al's unit. An aluminium change passes true and so resets H+Al to
    // cmolc/dm³.
    somaHidroAlumi(false);
}

void AnaliseController::setAluminio(double value)
{
    setValor(analise.aluminio, EnNutriente::aluminio, value);
    somaHidroAlumi(true);
}

// Typing H+Al directly does not re-sum. These value setters emit no signal.
void AnaliseController::setHidroAlumi(double value) { setValor(analise.hidroAlumi, EnNutriente::outro, value); }
void AnaliseController::setCalcio(double value) { setValor(analise.calcio, EnNutriente::calcio, value); }
void AnaliseController::setMagnesio(double value) { setValor(analise.magnesio, EnNutriente::magnesio, value); }
void AnaliseController::setPotassio(double value) { setValor(analise.potassio, EnNutriente::potassio, value); }
void AnaliseController::setSodio(double value) { setValor(analise.sodio, EnNutriente::sodio, value); }
void AnaliseController::setFosforo(double value) { setValor(analise.fosforo, EnNutriente::fosforo, value); }

void AnaliseController::setUnidadeHidrogenio(const UnidadeMedida& u)
{
    setUnidade(analise.hidrogenio, EnNutriente::hidrogenio, u);
    // A unit change on hydrogen or aluminium re-sums while keeping H+Al's unit.
    somaHidroAlumi(false);
}
void AnaliseController::setUnidadeAluminio(const UnidadeMedida& u)
{
    setUnidade(analise.aluminio, EnNutriente::aluminio, u);
    somaHidroAlumi(false);
}
void AnaliseController::setUnidadeHidroAlumi(const UnidadeMedida& u) { setUnidade(analise.hidroAlumi, EnNutriente::outro, u); }
void AnaliseController::setUnidadeCalcio(const UnidadeMedida& u) { setUnidade(analise.calcio, EnNutriente::calcio, u); }
void AnaliseController::setUnidadeMagnesio(const UnidadeMedida& u) { setUnidade(analise.magnesio, EnNutriente::magnesio, u); }
void AnaliseController::setUnidadePotassio(const UnidadeMedida& u) { setUnidade(analise.potassio, EnNutriente::potassio, u); }
void AnaliseController::setUnidadeSodio(const UnidadeMedida& u) { setUnidade(analise.sodio, EnNutriente::sodio, u); }
void AnaliseController::setUnidadeFosforo(const UnidadeMedida& u) { setUnidade(analise.fosforo, EnNutriente::fosforo, u); }

void AnaliseController::setExtratorPotassio(const ExtratorApi& extrator)
{
    setExtrator(analise.potassio, EnNutriente::potassio, extrator);
    // Extractor choices emit changed, unlike the value and unit setters.
    emit changed();
}

void AnaliseController::setExtratorFosforo(const ExtratorApi& extrator)
{
    setExtrator(analise.fosforo, EnNutriente::fosforo, extrator);
    emit changed();
}

// --- save and delete ---

std::optional<QString> AnaliseController::firstFailure(const AppLocalizations& texts) const
{
    // The checks run in form order, and the first missing item gives the message. Value ranges are
    // checked only when nothing required is missing.
    if (!proprietario)
        return texts.informeProprietario();
    if (!analise.propriedade)
        return texts.informePropriedade();
    if (!analise.solicitante)
        return texts.informeSolicitante();
    if (!analise.campo)
        return texts.informeCampo();
    // An area of zero counts as missing.
    if (!analise.area || *analise.area == 0)
        return texts.informeArea();
    // An H+Al in a unit that cannot be converted would give no CTC.
    const bool hidroAlumiUsable = hasValue(analise.hidroAlumi) &&
                                  (analise.hidroAlumi->unidade == Nutriente::kCmolc ||
                                   analise.hidroAlumi->unidade == Nutriente::kMmolc);
    if (!hidroAlumiUsable)
        return texts.informeAcidezPotencial();
    if (!hasValue(analise.calcio))
        return texts.informeCalcio();
    if (!hasValue(analise.magnesio))
        return texts.informeMagnesio();
    if (!hasValue(analise.potassio))
        return texts.informePotassio();
    return rangeFailure(texts);
}

std::optional<QString> AnaliseController::rangeFailure(const AppLocalizations& texts) const
{
    std::optional<QString> failure;
    const auto check = [&](const std::optional<double>& value, const QString& label, const ValueRange& range,
                           const QString& unit = {}) {
        // Only the first message from ValueRanges::failure is kept. Absent values are skipped.
        if (!failure && value)
            failure = ValueRanges::failure(texts, label, *value, range, unit);
    };
    const auto slot = [&](const std::optional<Nutriente>& nutriente, const QString& label) {
        // Each nutrient's range depends on its unit, and the unit is passed for the message.
        if (nutriente)
            check(nutriente->valor, label, ValueRanges::soilContent(nutriente->unidade), nutriente->unidade);
    };
    check(analise.area, texts.analiseAreaAnalise(), ValueRanges::of(Quantity::analysisArea));
    check(analise.teorArgila, texts.adubacaoPastagemAcreTeorArgila(), ValueRanges::of(Quantity::percent));
    slot(analise.hidrogenio, texts.hidrogenio());
    slot(analise.aluminio, texts.aluminio());
    slot(analise.hidroAlumi, texts.hidrogenioAluminio());
    slot(analise.calcio, texts.calcio());
    slot(analise.magnesio, texts.magnesio());
    slot(analise.potassio, texts.potassio());
    slot(analise.sodio, texts.sodio());
    slot(analise.fosforo, texts.adubacaoResultadoFosforo());
    check(analise.pH, AnaliseRotulos::ph(), ValueRanges::of(Quantity::ph));
    check(analise.mo, AnaliseRotulos::mo(), ValueRanges::of(Quantity::organicMatter));
    return failure;
}

QCoro::Task<> AnaliseController::salvaAnalise(QWidget* page)
{
    // The page may go away during the flow, so a guarded pointer to it is kept.
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a loaded catalogue, or when FormFlow::passes rejects the first failure, nothing is
    // saved.
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    // A missing uuid or an invalid date is filled just before insert, so an existing record
    // without them still saves.
    if (analise.uuid.isEmpty())
        analise.uuid = UuidGenerate::newUuidV4();
    if (!analise.data.isValid())
        analise.data = QDateTime::currentDateTime();
    if (!AnaliseRepository().insertApi(analise)) {
        // On a failed insert the page stays open with the data as typed.
        FormFlow::writeFailed(shown); // logged by the repository; the form stays as it is
        co_return;
    }
    FormFlow::close(shown);
}

QCoro::Task<> AnaliseController::deleteAnalise(QWidget* page)
{
    QPointer<QWidget> shown(page);
    QPointer<AnaliseController> self(this);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    const QString subtitle = texts ? texts->modalConfirmDeleteSubtitle() : QString();
    const bool confirmed = co_await FormFlow::confirmDelete(page, subtitle);
    // An analysis without an id has no row to delete, so the page simply stays open after
    // confirmation.
    if (!self || !confirmed || !analise.id)
        co_return;
    if (!AnaliseRepository().deleteApi(analise)) {
        FormFlow::writeFailed(shown);
        co_return;
    }
    FormFlow::close(shown);
}
