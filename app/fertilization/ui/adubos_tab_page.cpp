/*
 * Builds the fertilizer tab of the complete-fertilization form: one box per application mode (pit,
 * shown only when the controller allows it; sowing row; broadcast). Each box has a tick that
 * switches its mode on or off. A ticked box adds the nutrient-share card, the fertilizer kind,
 * source pickers or formula inputs, and spacing fields. Every input writes straight to the
 * controller. chave() sums up the state that decides which widgets exist. refresh() rebuilds the
 * whole body only when that key changes; otherwise it runs the m_atualizar closures, which rewrite
 * the shown values in place.
 */
#include "fertilization/ui/adubos_tab_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "common/ui/formula_quimica_label.h"
#include "catalogs/select_repository_catalogs.h"
#include "db/ui/select_picker.h"
#include "fertilization/ui/adubacao_completa_widgets.h"
#include "fertilization/ui/card_porcentagem_nutrientes.h"
#include "fertilization/ui/input_number2.h"
#include "kit/input_item.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/plain_label.h"
#include "kit/save_button.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
namespace W = AdubacaoCompletaWidgets;
using Modo = NovaAdubacaoCompletaController::Modo;

namespace {

// The order N, P, K is the index i used by every three-element array here: flags, labels, totals
// and grade fields.
constexpr char kNutrientes[3] = {'N', 'P', 'K'};

QString umaCasa(double v) { return DoubleFormat::toFormatWithOneDecimal(v); }

// A bordered box holding one application mode.
QFrame* caixa(const QString& nome)
{
    // The stylesheet selects by object name, so the border and background apply to this frame only
    // and not to the frames nested inside it.
    auto* box = new QFrame;
    box->setObjectName(nome);
    box->setStyleSheet(u"QFrame#%1 { border: 1px solid %2; border-radius: 8px; background: %3; }"_s.arg(
        nome, Style::css(Style::divider), Style::css(Style::surface)));
    // Callers read this layout back with static_cast, which depends on it being a QVBoxLayout.
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(10);
    return box;
}

// A tick mark and its label; a tap anywhere on it runs the action.
TapTarget* marca(bool on, MaterialIcon::Code ligado, MaterialIcon::Code desligado, const QString& text, double px,
                 int weight, std::function<void()> onTap, const QString& nome)
{
    auto* row = new TapTarget;
    row->setObjectName(nome);
    row->setProperty("ligado", on);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* icon = new QLabel(row);
    // The icon shows the on or off glyph, in accent or muted colour. The state is fixed when the
    // row is built, so a change needs a rebuild to redraw it.
    icon->setPixmap(MaterialIcon::pixmap(on ? ligado : desligado, 22, on ? Style::accent : Style::textMuted));
    layout->addWidget(icon);
    layout->addWidget(PlainLabel::make(text, px, weight, Style::textStrong), 1);
    // The action is moved into the connection, and the connection uses the row as its context, so
    // the action lives and dies with the row.
    QObject::connect(row, &TapTarget::tapped, row, [f = std::move(onTap)] { f(); });
    return row;
}

TapTarget* checkBox(bool on, const QString& text, std::function<void()> onTap, const QString& nome)
{
    return marca(on, MaterialIcon::checkBox, MaterialIcon::checkBoxOutline, text, 16, QFont::Bold, std::move(onTap),
                 nome);
}

TapTarget* radio(bool on, const QString& text, std::function<void()> onTap, const QString& nome)
{
    return marca(on, MaterialIcon::radioChecked, MaterialIcon::radioUnchecked, text, 14, QFont::Normal,
                 std::move(onTap), nome);
}

// Lowercases only the type, so the searched word must already be lowercase. For example,
// "Formulado Plantio" contains "formulado".
bool contem(const QString& tipo, const QString& palavra) { return tipo.toLower().contains(palavra); }

QLabel* linhaSuprimento(const QString& text, const QColor& color, double px, int weight)
{
    QLabel* l = PlainLabel::make(text, px, weight, color);
    return l;
}

} // namespace

AdubosTabPage::AdubosTabPage(NovaAdubacaoCompletaController* controller, std::function<void()> onSalvar,
                             QWidget* parent)
    : QScrollArea(parent), m_controller(controller), m_onSalvar(std::move(onSalvar))
{
    setObjectName(u"adubosTabPage"_s);
    m_column = W::column(this);
    // A click beside the fields ends the typing.
    widget()->setFocusPolicy(Qt::ClickFocus);
    rebuild();
}

// Builds a key from everything that changes which widgets exist. Ten 0/1 flags come first: cova
// shown, the three modes, then planting N/P/K and broadcast N/P/K. The two kind strings follow,
// then six sources as id plus name. A missing source adds nothing, and a source with no id uses
// -1. Example: cova shown and ticked, row off, broadcast on, all nutrients on gives
// "1101111111|…". Values typed into fields are left out on purpose, so typing never triggers a
// rebuild.
QString AdubosTabPage::chave() const
{
    const AdubacaoCompletaApi& a = m_controller->adubacao();
    QString k;
    for (bool b : {m_controller->mostraCova(), a.aplicacaoCova, a.aplicacaoLinha, a.aplicacaoLanco, a.plantioAplicarN,
                   a.plantioAplicarP, a.plantioAplicarK, a.lancoAplicarN, a.lancoAplicarP, a.lancoAplicarK})
        k += b ? u'1' : u'0';
    k += u'|' + a.plantioTipoAdubacao + u'|' + a.lancoTipoAdubacao;
    for (Modo modo : {Modo::plantio, Modo::lanco})
        for (char n : kNutrientes) {
            const std::optional<AduboSimplesApi>& f = m_controller->fonte(modo, n);
            k += u'|' + (f ? QString::number(f->id.value_or(-1)) + f->nome : QString());
        }
    return k;
}

void AdubosTabPage::refresh()
{
    // A structural change discards every widget. The closures would otherwise point at widgets
    // that no longer match the state.
    if (chave() != m_chave) {
        rebuild();
        return;
    }
    for (const auto& atualizar : m_atualizar)
        atualizar();
}

void AdubosTabPage::rebuild()
{
    // The key is stored before building, so the next refresh compares against this exact layout.
    // The closures are cleared because they capture widgets that are being replaced.
    m_chave = chave();
    m_atualizar.clear();
    W::replaceBody(m_column, m_body, buildBody());
}

QWidget* AdubosTabPage::buildBody()
{
    const AppLocalizations& texts = t();
    auto* body = new QWidget;
    body->setObjectName(u"adubosBody"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(PlainLabel::make(texts.adubosFormasAplicacaoTitulo(), 16, QFont::Black, Style::textStrong));
    if (m_controller->mostraCova())
        column->addWidget(secaoCova());
    column->addWidget(secaoLinha());
    column->addWidget(secaoLanco());
    // The save action may be empty; the button then does nothing.
    auto* salvar = new SaveButton([this] {
        if (m_onSalvar)
            m_onSalvar();
    });
    column->addWidget(salvar);
    column->addSpacing(40);
    return body;
}

namespace {
// Builds the nutrient-share card for one mode. Each row's text points into the controller's own
// storage. Sharing writes the percentage, and toggling flips that nutrient's flag. The flags are
// part of chave(), so a toggle leads to a rebuild.
CardPorcentagemNutrientes* cartao(NovaAdubacaoCompletaController* c, const QString& titulo, Modo modo)
{
    const AdubacaoCompletaApi& a = c->adubacao();
    const bool plantio = modo == Modo::plantio;
    const bool flags[3] = {plantio ? a.plantioAplicarN : a.lancoAplicarN, plantio ? a.plantioAplicarP : a.lancoAplicarP,
                           plantio ? a.plantioAplicarK : a.lancoAplicarK};
    std::array<CardPorcentagemNutrientes::Linha, 3> linhas;
    for (int i = 0; i < 3; ++i) {
        const char n = kNutrientes[i];
        linhas[size_t(i)].texto = &c->textoPorcentagem(modo, n);
        linhas[size_t(i)].onShare = [c, modo, n](double x) { c->setPorcentagem(modo, n, x); };
        linhas[size_t(i)].aplicar = flags[i];
        linhas[size_t(i)].onToggle = [c, modo, n] { c->setAplicar(modo, n); };
    }
    return new CardPorcentagemNutrientes(titulo, linhas);
}

// Only the doses are pushed in here, so the card can be updated without rebuilding it.
void atualizaCartao(CardPorcentagemNutrientes* card, const AdubacaoCompletaApi& a, Modo modo)
{
    if (modo == Modo::plantio)
        card->setDoses(a.getNitrogenioPlantio(), a.getFosforoPlantio(), a.getPotassioPlantio());
    else
        card->setDoses(a.getNitrogenioLanco(), a.getFosforoLanco(), a.getPotassioLanco());
}
} // namespace

QWidget* AdubosTabPage::secaoCova()
{
    NovaAdubacaoCompletaController* c = m_controller;
    const AdubacaoCompletaApi& a = c->adubacao();
    const AppLocalizations& texts = t();
    QFrame* box = caixa(u"secaoCova"_s);
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    // The lambda captures the negated state from build time. That stays correct because a tick
    // changes chave() and so rebuilds with a new capture.
    column->addWidget(checkBox(a.aplicacaoCova, texts.adubosCovaPlanta(), [c, on = !a.aplicacaoCova] {
        c->setAplicacaoCova(on);
    }, u"checkCova"_s));
    if (!a.aplicacaoCova)
        return box;
    // Pit and row both read planting-mode flags, percentages and kind, so their cards and kind
    // choices show the same values.
    CardPorcentagemNutrientes* card = cartao(c, texts.adubosPerguntaPercentualCova(), Modo::plantio);
    column->addWidget(card);
    m_atualizar.push_back([card, c] { atualizaCartao(card, c->adubacao(), Modo::plantio); });
    atualizaCartao(card, a, Modo::plantio);
    column->addWidget(escolhaTipo());
    // The match is a substring one. A kind holding neither word shows no sources and no
    // proportions. The pit shows only the proportions for a formulated kind, not the grade inputs.
    if (contem(a.plantioTipoAdubacao, u"simples"_s))
        column->addWidget(fontes(Modo::plantio));
    else if (contem(a.plantioTipoAdubacao, u"formulado"_s))
        column->addWidget(proporcoes(false));

    column->addWidget(PlainLabel::make(texts.adubosEspacamentoEntrePlantas(), 14, QFont::Bold, Style::textStrong));
    auto* espacamento = new QHBoxLayout;
    espacamento->setSpacing(10);
    const QString metro = u" "_s + texts.unidadeMetroAbrev();
    // Each field takes: the controller text it edits, a label, a setter, a unit suffix and a width
    // of 100.
    auto* e1 = new InputNumber2({&c->covaEspacamento1, QString(), [c](double v) { c->setCovaEspacamento1(v); }, metro, 100});
    e1->setObjectName(u"covaEspacamento1"_s);
    auto* e2 = new InputNumber2({&c->covaEspacamento2, QString(), [c](double v) { c->setCovaEspacamento2(v); }, metro, 100});
    e2->setObjectName(u"covaEspacamento2"_s);
    espacamento->addWidget(e1);
    espacamento->addWidget(PlainLabel::make(u"×"_s, 16, QFont::Bold, Style::textStrong), 0, Qt::AlignVCenter);
    espacamento->addWidget(e2);
    espacamento->addStretch(1);
    column->addLayout(espacamento);
    auto* populacao = new QHBoxLayout;
    populacao->setSpacing(10);
    populacao->addWidget(PlainLabel::make(texts.adubosPlantasHa(), 14, QFont::Normal, Style::textStrong), 0,
                         Qt::AlignVCenter);
    auto* p = new InputNumber2({&c->covaPopulacao, QString(), [c](double v) { c->setCovaPopulacao(v); }, {}, 100});
    p->setObjectName(u"covaPopulacao"_s);
    populacao->addWidget(p);
    populacao->addStretch(1);
    column->addLayout(populacao);
    return box;
}

QWidget* AdubosTabPage::secaoLinha()
{
    NovaAdubacaoCompletaController* c = m_controller;
    const AdubacaoCompletaApi& a = c->adubacao();
    const AppLocalizations& texts = t();
    QFrame* box = caixa(u"secaoLinha"_s);
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    column->addWidget(checkBox(a.aplicacaoLinha, texts.adubosLinhaSemeadura(), [c, on = !a.aplicacaoLinha] {
        c->setAplicacaoLinha(on);
    }, u"checkLinha"_s));
    if (!a.aplicacaoLinha)
        return box;
    CardPorcentagemNutrientes* card = cartao(c, texts.adubosPerguntaPercentualLinha(), Modo::plantio);
    column->addWidget(card);
    m_atualizar.push_back([card, c] { atualizaCartao(card, c->adubacao(), Modo::plantio); });
    atualizaCartao(card, a, Modo::plantio);
    column->addWidget(PlainLabel::divider());
    column->addWidget(escolhaTipo());
    if (contem(a.plantioTipoAdubacao, u"simples"_s))
        column->addWidget(fontes(Modo::plantio));
    else if (contem(a.plantioTipoAdubacao, u"formulado"_s))
        column->addWidget(formulado());
    column->addWidget(PlainLabel::divider());

    auto* dados = new QLabel;
    dados->setTextFormat(Qt::RichText);
    // Both localized parts are escaped before they go into the rich text, so markup characters in
    // a translation show as plain text.
    dados->setText(u"<b>%1</b><span style=\"color:%2\">%3</span>"_s.arg(
        texts.adubosDadosPlantio().toHtmlEscaped(), Style::css(Style::textMuted), texts.adubosOpcional().toHtmlEscaped()));
    dados->setFont(KitMetrics::font(14));
    column->addWidget(dados);
    auto* campos = new QHBoxLayout;
    campos->setSpacing(16);
    const QString cm = u" "_s + texts.novaCalibracaoUnidadeCm();
    auto* espacamento = new InputNumber2(
        {&c->linhaEspacamento, texts.adubosEspacamento(), [c](double v) { c->setLinhaEspacamento(v); }, cm, 140});
    espacamento->setObjectName(u"linhaEspacamento"_s);
    auto* plantas = new InputNumber2(
        {&c->linhaPlantasMetro, texts.adubosPlantasMetro(), [c](double v) { c->setLinhaPlantasMetro(v); }, {}, 140});
    plantas->setObjectName(u"linhaPlantasMetro"_s);
    campos->addWidget(espacamento);
    campos->addWidget(plantas);
    campos->addStretch(1);
    column->addLayout(campos);
    auto* populacao = new QHBoxLayout;
    populacao->setSpacing(10);
    populacao->addWidget(PlainLabel::make(texts.adubosPlantasHa(), 14, QFont::Normal, Style::textStrong), 0,
                         Qt::AlignVCenter);
    auto* p = new InputNumber2({&c->linhaPopulacao, QString(), [c](double v) { c->setLinhaPopulacao(v); }, {}, 100});
    p->setObjectName(u"linhaPopulacao"_s);
    populacao->addWidget(p);
    populacao->addStretch(1);
    column->addLayout(populacao);
    return box;
}

// Broadcast offers only the "simple" kind. The radio is on only for an exact kSimples, while the
// sources appear for any kind that contains "simples".
QWidget* AdubosTabPage::secaoLanco()
{
    NovaAdubacaoCompletaController* c = m_controller;
    const AdubacaoCompletaApi& a = c->adubacao();
    const AppLocalizations& texts = t();
    QFrame* box = caixa(u"secaoLanco"_s);
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    column->addWidget(checkBox(a.aplicacaoLanco, texts.adubosLanco(), [c, on = !a.aplicacaoLanco] {
        c->setAplicacaoLanco(on);
    }, u"checkLanco"_s));
    if (!a.aplicacaoLanco)
        return box;
    CardPorcentagemNutrientes* card = cartao(c, texts.adubosPerguntaPercentualLanco(), Modo::lanco);
    column->addWidget(card);
    m_atualizar.push_back([card, c] { atualizaCartao(card, c->adubacao(), Modo::lanco); });
    atualizaCartao(card, a, Modo::lanco);
    column->addWidget(PlainLabel::make(texts.adubosTipoAdubo(), 14, QFont::Bold, Style::textStrong));
    column->addWidget(radio(a.lancoTipoAdubacao == AdubacaoCompletaApi::kSimples, texts.adubosTipoSimples(),
                            [c] { c->setLancoTipoAdubo(); }, u"lancoSimples"_s));
    if (contem(a.lancoTipoAdubacao, u"simples"_s))
        column->addWidget(fontes(Modo::lanco));
    return box;
}

// Reads the planting kind and writes it through setCovaTipoAdubo. This one choice therefore serves
// both the pit and the row.
QWidget* AdubosTabPage::escolhaTipo()
{
    NovaAdubacaoCompletaController* c = m_controller;
    const QString& tipo = c->adubacao().plantioTipoAdubacao;
    const AppLocalizations& texts = t();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(PlainLabel::make(texts.adubosTipoAdubo(), 14, QFont::Bold, Style::textStrong));
    auto* row = new QHBoxLayout;
    row->setSpacing(24);
    row->addWidget(radio(tipo == AdubacaoCompletaApi::kFormulado, texts.adubosTipoFormulado(),
                         [c] { c->setCovaTipoAdubo(AdubacaoCompletaApi::kFormulado); }, u"tipoFormulado"_s));
    row->addWidget(radio(tipo == AdubacaoCompletaApi::kSimples, texts.adubosTipoSimples(),
                         [c] { c->setCovaTipoAdubo(AdubacaoCompletaApi::kSimples); }, u"tipoSimples"_s));
    row->addStretch(1);
    column->addLayout(row);
    return box;
}

// Shows one source picker per nutrient whose flag is on in this mode. Skipped nutrients leave no
// row.
QWidget* AdubosTabPage::fontes(Modo modo)
{
    NovaAdubacaoCompletaController* c = m_controller;
    const AdubacaoCompletaApi& a = c->adubacao();
    const AppLocalizations& texts = t();
    const bool plantio = modo == Modo::plantio;
    const bool flags[3] = {plantio ? a.plantioAplicarN : a.lancoAplicarN, plantio ? a.plantioAplicarP : a.lancoAplicarP,
                           plantio ? a.plantioAplicarK : a.lancoAplicarK};
    const QString rotulos[3] = {texts.adubosFonteNitrogenio(), texts.adubosFonteFosforo(), texts.adubosFontePotassio()};
    auto* box = new QWidget;
    box->setObjectName(plantio ? u"fontesPlantio"_s : u"fontesLanco"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (int i = 0; i < 3; ++i) {
        if (!flags[i])
            continue;
        const char n = kNutrientes[i];
        // Reads both the chosen source and the mode's total for nutrient i from the state passed
        // in. It runs when the row is built and again on each refresh. The name appears only once
        // a source is chosen. The kg/ha subtitle also needs a computed total.
        const auto valores = [c, modo, n, i](const AdubacaoCompletaApi& r) {
            const std::optional<AduboSimplesApi>& f = c->fonte(modo, n);
            // The table is indexed [mode][nutrient]: row 0 for planting, row 1 for broadcast.
            const std::optional<double>* qtd[2][3] = {
                {&r.plantioTotalFonteNitrogenio, &r.plantioTotalFonteFosforo, &r.plantioTotalFontePotassio},
                {&r.lancoTotalFonteNitrogenio, &r.lancoTotalFonteFosforo, &r.lancoTotalFontePotassio}};
            const std::optional<double>& q = *qtd[modo == Modo::plantio ? 0 : 1][i];
            std::optional<QString> value;
            std::optional<QString> subtitle;
            if (f) {
                value = f->nome;
                if (q)
                    subtitle = umaCasa(*q) + u" "_s + t().adubacaoResultadoUnidadeKgHa();
            }
            return std::make_pair(value, subtitle);
        };
        const auto [value, subtitle] = valores(a);
        InputItem::Args args;
        args.label = rotulos[i];
        args.value = value;
        args.subtitle = subtitle;
        // The picker runs as a detached task. escolherFonte guards against the page being deleted
        // before the choice returns.
        args.onTap = [this, modo, n] { Async::start(escolherFonte(modo, n)); };
        args.onClear = [c, modo, n] { c->cleanFonte(modo, n); };
        auto* item = new InputItem(std::move(args));
        // The name combines mode and nutrient, for example "fontePlantioN".
        item->setObjectName(u"fonte%1%2"_s.arg(plantio ? u"Plantio"_s : u"Lanco"_s).arg(QChar::fromLatin1(n)));
        column->addWidget(item);
        // The closure keeps its own copy of valores, so it still works after this loop scope has
        // ended.
        m_atualizar.push_back([item, c, valores] {
            const auto [v, s] = valores(c->adubacao());
            item->setValue(v, s);
        });
    }
    // The text carries its own asterisk.
    column->addWidget(PlainLabel::make(texts.adubosAvisoFonteOrganicaUnica(), 11, QFont::Normal, Style::textMuted));
    return box;
}

// Shows the N/P/K proportion of the formula for planting or broadcast. The value labels are
// captured by pointer because the array holding them is local.
QWidget* AdubosTabPage::proporcoes(bool lanco)
{
    NovaAdubacaoCompletaController* c = m_controller;
    const AppLocalizations& texts = t();
    auto* box = new QWidget;
    box->setObjectName(u"proporcoes"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(PlainLabel::make(texts.adubosProporcoes(), 14, QFont::Bold, Style::textStrong));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    const QString siglas[3] = {texts.adubacaoResultadoSiglaN(), texts.adubacaoResultadoSiglaP(),
                               texts.adubacaoResultadoSiglaK()};
    QLabel* valores[3];
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(PlainLabel::make(siglas[i], 14, QFont::Bold, Style::textStrong, Qt::AlignCenter), 0, i);
        valores[i] = PlainLabel::make(QString(), 14, QFont::Normal, Style::textStrong, Qt::AlignCenter);
        valores[i]->setObjectName(u"proporcao%1"_s.arg(i));
        grid->addWidget(valores[i], 1, i);
    }
    column->addLayout(grid);
    const auto atualizar = [c, lanco, v0 = valores[0], v1 = valores[1], v2 = valores[2]] {
        const NpkProportion p =
            lanco ? c->adubacao().getProporcaoFormuladoLanco() : c->adubacao().getProporcaoFormuladoPlantio();
        v0->setText(umaCasa(p.n));
        v1->setText(umaCasa(p.p));
        v2->setText(umaCasa(p.k));
    };
    atualizar();
    m_atualizar.push_back(atualizar);
    return box;
}

QWidget* AdubosTabPage::formulado()
{
    NovaAdubacaoCompletaController* c = m_controller;
    const AppLocalizations& texts = t();
    auto* box = new QWidget;
    box->setObjectName(u"formulado"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(proporcoes(false));
    column->addWidget(PlainLabel::make(texts.adubosFormulacaoNpkDisponivel(), 14, QFont::Bold, Style::textStrong));
    auto* grades = new QHBoxLayout;
    grades->setSpacing(16);
    const QString siglas[3] = {texts.adubacaoResultadoSiglaN(), texts.adubacaoResultadoSiglaP(),
                               texts.adubacaoResultadoSiglaK()};
    // The three grade fields edit the controller's planting-formula texts. Each setter passes its
    // nutrient letter.
    TextEditingController* textos[3] = {&c->plantioFormuladoN, &c->plantioFormuladoP, &c->plantioFormuladoK};
    const std::function<void(double)> setters[3] = {[c](double v) { c->setPlantioFormulado('N', v); },
                                                     [c](double v) { c->setPlantioFormulado('P', v); },
                                                     [c](double v) { c->setPlantioFormulado('K', v); }};
    for (int i = 0; i < 3; ++i) {
        auto* col = new QVBoxLayout;
        col->setSpacing(4);
        col->addWidget(PlainLabel::make(siglas[i], 12, QFont::Bold, Style::textStrong, Qt::AlignCenter));
        auto* grade = new InputNumber2({textos[i], QString(), setters[i], {}, 100});
        grade->setObjectName(u"grade%1"_s.arg(i));
        col->addWidget(grade);
        grades->addLayout(col);
    }
    grades->addStretch(1);
    column->addLayout(grades);
    // What the formula supplies: labels only, redrawn after each recompute.
    auto* suprimento = new QWidget;
    suprimento->setObjectName(u"suprimento"_s);
    auto* holder = new QVBoxLayout(suprimento);
    holder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(suprimento);
    // Rebuilds the supply block from scratch each time, because it can go from nothing to a reason
    // text to a full list. Old labels are hidden right away; deleteLater would otherwise leave
    // them visible until the event loop runs.
    const auto atualizar = [c, holder, suprimento] {
        while (QLayoutItem* item = holder->takeAt(0)) {
            if (QWidget* w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        if (QWidget* bloco = blocoSuprimento(c->adubacao()))
            holder->addWidget(bloco);
        // The area is hidden while no block exists, so it takes no room until all three grades are
        // set.
        suprimento->setVisible(holder->count() > 0);
    };
    atualizar();
    m_atualizar.push_back(atualizar);
    return box;
}

QWidget* AdubosTabPage::blocoSuprimento(const AdubacaoCompletaApi& a)
{
    // Nothing is shown until the N, P and K grades are all present.
    if (!a.plantioFormuladoN || !a.plantioFormuladoP || !a.plantioFormuladoK)
        return nullptr;
    const AppLocalizations& texts = t();
    auto* box = new QWidget;
    box->setObjectName(u"blocoSuprimento"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    const std::optional<FormulatedDose> calculada = a.getQtdFormuladoPlantio();
    // No dose can be sized. The reason text is shown in the alert colour, or an empty label if the
    // controller gives none.
    if (!calculada) {
        // No dose, and so nothing supplied: what keeps it from being sized instead.
        QLabel* motivo = linhaSuprimento(a.motivoSemDoseFormuladoPlantio(texts).value_or(QString()), Style::alert, 12,
                                         QFont::Normal);
        motivo->setObjectName(u"semDoseFormulado"_s);
        column->addWidget(motivo);
        return box;
    }
    const FormulatedDose& dose = *calculada;
    auto* total = new QLabel;
    total->setObjectName(u"totalAdubo"_s);
    total->setTextFormat(Qt::RichText);
    total->setFont(KitMetrics::font(14));
    total->setText(u"<b>%1</b>%2 %3"_s.arg(texts.adubosTotalAdubo().toHtmlEscaped(),
                                           DoubleFormat::toFormatWithZeroDecimal(dose.qtdFormulado),
                                           texts.adubacaoResultadoUnidadeKgHa()));
    column->addWidget(total);
    const QString porcento = u" "_s + texts.unidadePercentual();
    // The share of the planting need supplied or, with no need at planting, what
    // the formula brings all the same.
    const auto suprido = [&](const std::optional<double>& percentual, double fornecido) {
        return percentual ? DoubleFormat::toFormatWithZeroDecimal(*percentual) + porcento
                          : umaCasa(fornecido) + u" "_s + texts.adubacaoResultadoUnidadeKgHa();
    };
    if (a.plantioAplicarN) {
        QLabel* n = linhaSuprimento(texts.adubosNitrogenioSuprido() + suprido(dose.percentualN, dose.nFornecido),
                                    Style::textStrong, 14, QFont::Normal);
        n->setObjectName(u"nitrogenioSuprido"_s);
        column->addWidget(n);
        // Whole percent: 98 or less, or 102 or more, asks for another share; so
        // does N brought where none is needed at planting.
        const double inteiro = dose.percentualN ? std::trunc(*dose.percentualN) : 0.0;
        const bool foraDaFaixa = dose.percentualN ? inteiro < 98.9 || inteiro > 101.1 : dose.nFornecido > 0.0;
        // The adjustment line appears only when the suggested share is a finite number.
        if (foraDaFaixa && std::isfinite(dose.ajusteN)) {
            QLabel* ajuste = linhaSuprimento(texts.adubosAjusteNitrogenio(umaCasa(dose.ajusteN)), Style::alert, 12,
                                             QFont::Normal);
            ajuste->setObjectName(u"ajusteNitrogenio"_s);
            column->addWidget(ajuste);
        }
    }
    if (a.plantioAplicarP) {
        // Phosphorus is always shown as a percentage and never gets an adjustment line.
        QLabel* p = linhaSuprimento(texts.adubosFosforoSuprido() + DoubleFormat::toFormatWithZeroDecimal(dose.percentualP)
                                        + porcento,
                                    Style::textStrong, 14, QFont::Normal);
        p->setObjectName(u"fosforoSuprido"_s);
        column->addWidget(p);
    }
    if (a.plantioAplicarK) {
        QLabel* k = linhaSuprimento(texts.adubosPotassioSuprido() + suprido(dose.percentualK, dose.kFornecido),
                                    Style::textStrong, 14, QFont::Normal);
        k->setObjectName(u"potassioSuprido"_s);
        column->addWidget(k);
        // Potassium compares the raw percentage, with no truncation. So 98.95 and 101.5 are out of
        // range for K, while both count as in range for N.
        const bool foraDaFaixa =
            dose.percentualK ? *dose.percentualK < 99.0 || *dose.percentualK > 101.0 : dose.kFornecido > 0.0;
        if (foraDaFaixa && std::isfinite(dose.ajusteK)) {
            QLabel* ajuste = linhaSuprimento(texts.adubosAjustePotassio(umaCasa(dose.ajusteK)), Style::alert, 12,
                                             QFont::Normal);
            ajuste->setObjectName(u"ajustePotassio"_s);
            column->addWidget(ajuste);
        }
    }
    column->addWidget(PlainLabel::make(texts.adubosNotaAjustePercentuais(), 12, QFont::Normal, Style::textInk));
    return box;
}

// Opens a picker of simple fertilizers for one mode and nutrient. It filters by the matching
// content field and the fertilizer type the controller offers, and preselects the current source.
QCoro::Task<> AdubosTabPage::escolherFonte(Modo modo, char nutriente)
{
    QPointer<AdubosTabPage> self(this);
    SelectRepository::AduboSimplesArgs args;
    args.fontes = QStringList{nutriente == 'N' ? u"teorN"_s : nutriente == 'P' ? u"teorP"_s : u"teorK"_s};
    args.idTipoAdubo = m_controller->tipoFonteOferecido(modo, nutriente);
    const std::optional<AduboSimplesApi>& atual = m_controller->fonte(modo, nutriente);
    args.selected = atual ? atual->id : std::nullopt;
    PickerList<AduboSimplesApi> lista = SelectRepository::selectAduboSimples(args);
    QWidget* context = this;
    PickerInsert semInsercao;
    const std::optional<AduboSimplesApi> escolhida = co_await pickOne(context, std::move(lista), std::move(semInsercao));
    // The page may be destroyed while the picker is open, so the QPointer is checked after the
    // await. A cancelled pick changes nothing.
    if (!self || !escolhida)
        co_return;
    // A new source changes chave(), so the next refresh rebuilds the rows.
    m_controller->setFonte(modo, nutriente, *escolhida);
}
