/*
 * Builds the soil analysis form from an AnaliseController and keeps it in step with it. The whole
 * card is rebuilt by render whenever the controller emits changed or the language changes. Two
 * rows, H+Al and the texture class, sit in places the page keeps pointers to, so the controller's
 * narrower signals rebuild only them and the field being typed in is not replaced. Every row
 * writes back through a controller setter, and pickers, registrations, saving and deleting run as
 * coroutines started from the row callbacks.
 */
#include "farm/ui/analise_page.h"

#include "catalogs/select_repository_catalogs.h"
#include "common/async.h"
#include "common/ui/nav.h"
#include "db/ui/select_picker.h"
#include "farm/analise_rotulos.h"
#include "farm/ui/analise_controller.h"
#include "farm/ui/help_analise_page.h"
#include "kit/form_card.h"
#include "kit/input_date.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/input_nutriente.h"
#include "kit/material_icon.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

AnalisePage::AnalisePage(std::optional<AnaliseApi> analise, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new AnaliseController(this)), m_withRecord(analise.has_value())
{
    setObjectName(u"analisePage"_s);
    setAppBar(new AppBarApp);
    m_controller->initController(analise);
    // The unsaved-edits guard compares snapshots of the record this lambda produces; it captures
    // the controller pointer, not the page.
    UnsavedEdits::watch(this, [c = m_controller] {
        QVariantMap row = c->analise.toMap();
        row.insert(u"data"_s, c->analise.data); // a record without a date writes "now"
        return UnsavedEdits::recordState(row);
    });
    connect(m_controller, &AnaliseController::changed, this, &AnalisePage::render);
    connect(m_controller, &AnaliseController::hidroAlumiChanged, this, &AnalisePage::renderHidroAlumi);
    connect(m_controller, &AnaliseController::tipoSoloChanged, this, &AnalisePage::renderTipoSolo);
    // A language change rebuilds the whole card, since every label comes from the catalogue.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &AnalisePage::render);
    render();
}

namespace {

// Turns an empty text into no value, so a row shows no subtitle instead of an empty one.
std::optional<QString> present(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// The extractor picker of a nutrient row; a choice goes to `chosen` while the
// page is still there.
void pickExtrator(QWidget* page, std::function<void(const ExtratorApi&)> chosen)
{
    // The page and the callback are passed as the coroutine's own parameters so they live in its
    // frame across the await; the QPointer is null if the page is gone when the picker returns,
    // and then the choice is dropped.
    Async::start([](QPointer<QWidget> shown, std::function<void(const ExtratorApi&)> chosen) -> QCoro::Task<> {
        const std::optional<ExtratorApi> extrator = co_await pickOne(shown.data(), SelectRepository::selectExtrator());
        if (shown && extrator && chosen)
            chosen(*extrator);
    }(QPointer<QWidget>(page), std::move(chosen)));
}

} // namespace

void AnalisePage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Before a catalogue is loaded nothing is built, and the previous card, if any, stays.
    if (!texts)
        return;
    AnaliseController* c = m_controller;
    const AnaliseApi& a = c->analise;
    appBar()->setTitle(m_withRecord ? texts->analiseEditar() : texts->analiseNova());
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::helpOutline, texts->helpAnaliseTitulo(),
                        [this] { Async::start(Nav::push(this, new HelpAnalisePage)); });
    // Only a page opened with a record offers deletion; a new analysis has nothing stored to
    // delete.
    if (m_withRecord)
        appBar()->addAction(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                            [this] { Async::start(m_controller->deleteAnalise(this)); });

    // A fresh card each time; its save action hands the work to the controller, which also closes
    // the form.
    auto* card = new FormCard(texts->analiseDadosAnalise(), [this] { Async::start(m_controller->salvaAnalise(this)); });

    InputItem::Args owner;
    owner.label = texts->analiseProprietario();
    // Unlike the other pickers, this row reads the controller's own optional owner rather than a
    // field of the analysis.
    if (c->proprietario) {
        owner.value = c->proprietario->nome;
        owner.subtitle = present(c->proprietario->cidade);
    }
    owner.onTap = [this] { Async::start(m_controller->setProprietario(this)); };
    owner.onClear = [this] { m_controller->deleteProprietario(); };
    owner.onAdd = [this] { Async::start(m_controller->cadastraProprietario(this)); };
    auto* ownerField = new InputItem(std::move(owner));
    ownerField->setObjectName(u"analiseProprietario"_s);
    card->addField(ownerField);

    InputItem::Args property;
    property.label = texts->analisePropriedade();
    if (a.propriedade) {
        property.value = a.propriedade->nome;
        property.subtitle = present(a.propriedade->cidade);
    }
    property.onTap = [this] { Async::start(m_controller->setPropriedade(this)); };
    property.onClear = [this] { m_controller->deletePropriedade(); };
    property.onAdd = [this] { Async::start(m_controller->cadastraPropriedade(this)); };
    auto* propertyField = new InputItem(std::move(property));
    propertyField->setObjectName(u"analisePropriedade"_s);
    card->addField(propertyField);

    InputItem::Args requester;
    requester.label = texts->analiseSolicitante();
    if (a.solicitante) {
        requester.value = a.solicitante->nome;
        requester.subtitle = present(a.solicitante->registro);
    }
    requester.onTap = [this] { Async::start(m_controller->setSolicitante(this)); };
    requester.onClear = [this] { m_controller->deleteSolicitante(); };
    requester.onAdd = [this] { Async::start(m_controller->cadastraSolicitante(this)); };
    auto* requesterField = new InputItem(std::move(requester));
    requesterField->setObjectName(u"analiseSolicitante"_s);
    card->addField(requesterField);

    InputItem::Args field;
    field.label = texts->analiseCampo();
    if (a.campo)
        field.value = a.campo->nome;
    field.onTap = [this] { Async::start(m_controller->setCampo(this)); };
    field.onClear = [this] { m_controller->deleteCampo(); };
    field.onAdd = [this] { Async::start(m_controller->cadastraCampo(this)); };
    auto* fieldField = new InputItem(std::move(field));
    fieldField->setObjectName(u"analiseCampo"_s);
    card->addField(fieldField);

    card->addField(new InputNumber({&c->area, texts->analiseAreaAnalise(), [this](double v) { m_controller->setArea(v); }}));
    // An invalid stored date is shown as no date at all rather than as an invalid value.
    auto* date = new InputDate({a.data.isValid() ? std::optional<QDateTime>(a.data) : std::nullopt,
                                [this](const QDateTime& d) { m_controller->setDataAnalise(d); }});
    card->addField(date);

    InputItem::Args texture;
    texture.label = texts->analiseTipoSolo();
    texture.onTap = [this] { Async::start(m_controller->setTipoSolo(this)); };
    texture.onClear = [this] { m_controller->deleteTipoSolo(); };
    // The texture row is kept in m_tipoSolo so renderTipoSolo can update its value alone; it is
    // filled right after, since these Args carry no value.
    m_tipoSolo = new InputItem(std::move(texture));
    m_tipoSolo->setObjectName(u"analiseTipoSolo"_s);
    card->addField(m_tipoSolo);
    renderTipoSolo();
    auto* clay = new InputNumber({&c->teorArgila, texts->adubacaoPastagemAcreTeorArgila(),
                                  [this](double v) { m_controller->setTeorArgila(v); }});
    clay->setObjectName(u"analiseTeorArgila"_s);
    card->addField(clay);

    using Setter = void (AnaliseController::*)(double);
    using UnitSetter = void (AnaliseController::*)(const UnidadeMedida&);
    // Builds one nutrient row: the typed value and the chosen unit each go through a
    // member-function pointer of the controller, so one lambda serves every nutrient without an
    // extractor.
    const auto nutrientRow = [&](TextEditingController* text, const QString& label, const std::optional<Nutriente>& slot,
                                 Setter setter, UnitSetter unitSetter, const QString& name) {
        InputNutriente::Args args;
        args.controller = text;
        args.label = label;
        args.onChanged = [this, setter](double v) { (m_controller->*setter)(v); };
        // With no stored nutrient an empty abbreviation is looked up, which gives the first unit
        // in the list as the row's default.
        args.unidade = c->localizaUnidade(slot ? slot->unidade : QString()).abreviacao;
        args.unidades = UnidadeMedida::abreviacoes(c->unidades);
        // The drop-down index is checked against the controller's current list, e.g. with three
        // units an index of -1 or 3 is ignored and nothing changes.
        args.onChangedUnidade = [this, unitSetter](qsizetype i) {
            if (i >= 0 && i < m_controller->unidades.size())
                (m_controller->*unitSetter)(m_controller->unidades[i]);
        };
        auto* row = new InputNutriente(std::move(args));
        row->setObjectName(name);
        return row;
    };
    card->addField(nutrientRow(&c->hidrogenio, texts->hidrogenio(), a.hidrogenio, &AnaliseController::setHidrogenio,
                               &AnaliseController::setUnidadeHidrogenio, u"analiseHidrogenio"_s));
    card->addField(nutrientRow(&c->aluminio, texts->aluminio(), a.aluminio, &AnaliseController::setAluminio,
                               &AnaliseController::setUnidadeAluminio, u"analiseAluminio"_s));
    // H+Al lives in its own holder widget whose layout renderHidroAlumi empties and refills, so a
    // sum computed while H or Al is typed replaces only this row.
    auto* holder = new QWidget;
    m_hidroAlumiHolder = new QVBoxLayout(holder);
    m_hidroAlumiHolder->setContentsMargins(0, 0, 0, 0);
    card->addField(holder);
    renderHidroAlumi();
    card->addField(nutrientRow(&c->calcio, texts->calcio(), a.calcio, &AnaliseController::setCalcio,
                               &AnaliseController::setUnidadeCalcio, u"analiseCalcio"_s));
    card->addField(nutrientRow(&c->magnesio, texts->magnesio(), a.magnesio, &AnaliseController::setMagnesio,
                               &AnaliseController::setUnidadeMagnesio, u"analiseMagnesio"_s));

    // Potassium and phosphorus rows also show the chosen extractor's name, or nothing when the
    // slot or its extractor is absent.
    const auto extractorName = [](const std::optional<Nutriente>& slot) -> std::optional<QString> {
        if (slot && slot->extrator)
            return slot->extrator->nome;
        return std::nullopt;
    };
    {
        InputNutriente::Args args;
        args.controller = &c->potassio;
        args.label = texts->potassio();
        args.onChanged = [this](double v) { m_controller->setPotassio(v); };
        args.unidade = c->localizaUnidade(a.potassio ? a.potassio->unidade : QString()).abreviacao;
        args.unidades = UnidadeMedida::abreviacoes(c->unidades);
        args.onChangedUnidade = [this](qsizetype i) {
            if (i >= 0 && i < m_controller->unidades.size())
                m_controller->setUnidadePotassio(m_controller->unidades[i]);
        };
        args.extrator = extractorName(a.potassio);
        // The picker runs on its own; the choice reaches the controller only if the page still
        // exists.
        args.onTapExtrator = [this] {
            pickExtrator(this, [this](const ExtratorApi& e) { m_controller->setExtratorPotassio(e); });
        };
        auto* row = new InputNutriente(std::move(args));
        row->setObjectName(u"analisePotassio"_s);
        card->addField(row);
    }
    card->addField(nutrientRow(&c->sodio, texts->sodio(), a.sodio, &AnaliseController::setSodio,
                               &AnaliseController::setUnidadeSodio, u"analiseSodio"_s));
    {
        InputNutriente::Args args;
        args.controller = &c->fosforo;
        args.label = texts->adubacaoResultadoFosforo();
        args.onChanged = [this](double v) { m_controller->setFosforo(v); };
        args.unidade = c->localizaUnidade(a.fosforo ? a.fosforo->unidade : QString()).abreviacao;
        args.unidades = UnidadeMedida::abreviacoes(c->unidades);
        args.onChangedUnidade = [this](qsizetype i) {
            if (i >= 0 && i < m_controller->unidades.size())
                m_controller->setUnidadeFosforo(m_controller->unidades[i]);
        };
        args.extrator = extractorName(a.fosforo);
        args.onTapExtrator = [this] {
            pickExtrator(this, [this](const ExtratorApi& e) { m_controller->setExtratorFosforo(e); });
        };
        auto* row = new InputNutriente(std::move(args));
        row->setObjectName(u"analiseFosforo"_s);
        card->addField(row);
    }
    card->addField(new InputNumber({&c->pH, AnaliseRotulos::ph(), [this](double v) { m_controller->setpH(v); }}));
    card->addField(new InputNumber({&c->mo, AnaliseRotulos::mo(), [this](double v) { m_controller->setMO(v); }}));
    card->install(this);
}

void AnalisePage::renderHidroAlumi()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // The holder pointer is a QPointer, so it is null until render has built it or after the card
    // is gone.
    if (!texts || !m_hidroAlumiHolder)
        return;
    // Old widgets are scheduled with deleteLater and their layout items freed now, so the holder
    // is empty before the new row is added.
    while (QLayoutItem* item = m_hidroAlumiHolder->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    AnaliseController* c = m_controller;
    const std::optional<Nutriente>& slot = c->analise.hidroAlumi;
    const QList<UnidadeMedida> offered = c->unidadesHidroAlumi();
    InputNutriente::Args args;
    args.controller = &c->hidroAlumi;
    args.label = texts->hidrogenioAluminio();
    args.onChanged = [this](double v) { m_controller->setHidroAlumi(v); };
    // The first offered unit is the default; the loop then takes any offered unit whose
    // abbreviation matches the stored one, e.g. offered [A, B] and a stored B shows B, while a
    // stored unit outside the list or no value shows A.
    args.unidade = offered.first().abreviacao;
    for (const UnidadeMedida& u : offered)
        if (slot && u.abreviacao == slot->unidade)
            args.unidade = u.abreviacao;
    args.unidades = UnidadeMedida::abreviacoes(offered);
    // The lambda keeps its own copy of the offered list, so an index maps to the exact units this
    // drop-down shows, not to the controller's full unit list.
    args.onChangedUnidade = [this, offered](qsizetype i) {
        if (i >= 0 && i < offered.size())
            m_controller->setUnidadeHidroAlumi(offered[i]);
    };
    auto* row = new InputNutriente(std::move(args));
    row->setObjectName(u"analiseHidroAlumi"_s);
    m_hidroAlumiHolder->addWidget(row);
}

void AnalisePage::renderTipoSolo()
{
    if (!m_tipoSolo)
        return;
    // Copies the row's current arguments and changes only the value, so the label and the tap and
    // clear actions set by render stay as they were.
    InputItem::Args args = m_tipoSolo->args();
    args.value = present(m_controller->analise.tipoSolo);
    m_tipoSolo->setArgs(std::move(args));
}
