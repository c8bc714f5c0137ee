/*
 * Shows one collection as a scrolling column of nozzle cards built from ColetaValorController's
 * slots, and rebuilds the whole column on every change signal or language change. Tapping a card
 * starts the controller's edit coroutine for that slot, and a collected card offers deletion from
 * its menu. The constructor ties UnsavedEdits to the controller's estado snapshot, and SALVAR pops
 * the page with the collection only after the controller has stored it. Each collected card shows
 * the nozzle's own flow and the rate SprayerResult derives from the calibration, plus a line
 * naming what that rate still lacks.
 */
#include "calibration/ui/coleta_valor_page.h"

#include "calibration/sprayer_result.h"
#include "calibration/ui/coleta_valor_controller.h"
#include "kit/material_icon.h"
#include "calibration/ui/sprayer_widgets.h"
#include "calibration/ui/step_results.h"
#include "common/async.h"
#include "common/date_time_format.h"
#include "common/double_format.h"
#include "common/ui/nav.h"
#include "kit/kit_metrics.h"
#include "kit/modal_info.h"
#include "kit/popup_menu_button_app.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A value with its unit, or the dash alone.
QString withUnit(const std::optional<double>& v, const QString& unit)
{
    // Two fixed decimals, a space, then the unit. A missing value gives kNoValue alone, with no
    // unit after it.
    return v ? DoubleFormat::toFormatWithFixedTwoDecimals(*v) + u' ' + unit : DoubleFormat::kNoValue;
}

} // namespace

ColetaValorPage::ColetaValorPage(CalibracaoPtr calibracao, ColetaPtr coleta, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new ColetaValorController(this))
{
    setObjectName(u"coletaValorPage"_s);
    setAppBar(new AppBarApp);
    // initController has to run before the watch and the first render, because both read the
    // controller's slots.
    m_controller->initController(std::move(calibracao), std::move(coleta));
    // The watch compares later snapshots against this one, which is taken after the 60 slots are
    // built.
    UnsavedEdits::watch(this, [c = m_controller] { return c->estado(); });
    connect(m_controller, &ColetaValorController::changed, this, &ColetaValorPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ColetaValorPage::render);
    render();
}

TapTarget* ColetaValorPage::slotCard(int k) const
{
    // Uses 1-based numbering, matching the controller's slots. An out-of-range k, or a call before
    // any render, gives null.
    return k >= 1 && k <= m_slots.size() ? m_slots[k - 1] : nullptr;
}

void ColetaValorPage::salvarColeta()
{
    // On a failed save the controller has already reported it, and the page stays open with its
    // edits.
    if (m_controller->salvar(this))
        Nav::pop(this, ColetaPtr(m_controller->coleta));
}

void ColetaValorPage::showTips()
{
    const AppLocalizations& texts = t();
    modalInfo(this, texts.calibracaoColetasDicasTexto(), texts.calibracaoColetasDicasTitulo(), Style::accent);
}

void ColetaValorPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue loaded nothing is built. The language-change signal triggers another
    // render later.
    if (!texts)
        return;
    appBar()->setTitle(texts->calibracaoColetasRealizadasTitulo());
    // Actions are rebuilt on every render, so clearing them first keeps the help action from being
    // added again each time.
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::helpOutline, texts->calibracaoColetasDicasTitulo(), [this] { showTips(); });
    // The app bar deletes its action widgets when they are cleared.
    m_salvar = new QPushButton;
    // A new button is made on every render, so salvarButton() returns the one from the latest
    // render.
    m_salvar->setObjectName(u"coletaValorSalvar"_s);
    m_salvar->setCursor(Qt::PointingHandCursor);
    m_salvar->setFlat(true);
    m_salvar->setFont(KitMetrics::font(15, QFont::Bold));
    m_salvar->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: none; font-weight: 700;"
                            " padding: 6px 12px; }"_s.arg(Style::css(Style::onAccent)));
    connect(m_salvar, &QPushButton::clicked, this, &ColetaValorPage::salvarColeta);
    m_salvar->setText(texts->salvar().toUpper());
    appBar()->addActionWidget(m_salvar);

    // Keep the reader's place when a slot changes.
    auto* old = qobject_cast<QScrollArea*>(body());
    // The scroll position is read before setBody replaces the old area, so the new area can
    // restore it at the end.
    const int scrolled = old ? old->verticalScrollBar()->value() : 0;

    QVBoxLayout* column = nullptr;
    QScrollArea* scroll = SprayerWidgets::scrollingColumn(column, QMargins(16, 12, 16, 16), 8);

    auto* info = new QFrame;
    info->setObjectName(u"coletaInfo"_s);
    info->setStyleSheet(u"QFrame#coletaInfo { background: %1; border-radius: 12px; }"_s.arg(Style::css(Style::accent)));
    auto* infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(14, 12, 14, 12);
    infoRow->setSpacing(12);
    infoRow->addWidget(SprayerWidgets::icon(MaterialIcon::info, 26, Style::onAccent), 0, Qt::AlignTop);
    infoRow->addWidget(SprayerWidgets::label(texts->calibracaoColetasInfoTexto(), 13, QFont::Normal, Style::onAccent), 1);
    column->addWidget(info);

    const Calibracao& calibracao = *m_controller->calibracao;
    // The old cards go away with the replaced body. m_slots is refilled in slot order, so
    // slotCard(k) stays at index k-1.
    m_slots.clear();
    for (int k = 1; k <= ColetaValorController::kSlots; ++k) {
        const ValorColetaPtr v = m_controller->slot(k);
        // A slot counts as collected once it has a volume; a slot with only a time still shows as
        // waiting.
        const bool collected = v && v->quantidade.has_value();
        auto* card = new TapTarget;
        card->setObjectName(u"slot_%1"_s.arg(k));
        card->setCursor(Qt::PointingHandCursor);
        card->setProperty("coletado", collected);
        card->setStyleSheet(u"TapTarget#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }"_s.arg(
            card->objectName(), Style::css(Style::surface), Style::css(collected ? Style::border : Style::divider)));
        // k is captured by value so each card edits its own slot. Async::start runs the coroutine
        // without render waiting on it.
        connect(card, &TapTarget::tapped, this, [this, k] { Async::start(m_controller->editarColeta(this, k)); });
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 8, 8, 8);
        row->setSpacing(12);
        auto* mark = new QLabel;
        mark->setFixedSize(40, 40);
        mark->setAlignment(Qt::AlignCenter);
        mark->setStyleSheet(u"background: %1; border-radius: 20px;"_s.arg(Style::css(Style::accent)));
        mark->setPixmap(MaterialIcon::pixmap(collected ? MaterialIcon::check : MaterialIcon::warning, 22, Style::onAccent));
        row->addWidget(mark);

        auto* middle = new QVBoxLayout;
        middle->setSpacing(2);
        auto* title = new QHBoxLayout;
        title->setSpacing(6);
        title->addWidget(SprayerWidgets::icon(MaterialIcon::waterDrop, 18, collected ? Style::accent : Style::textHint));
        title->addWidget(SprayerWidgets::label(texts->calibracaoColetasBico(QString::number(k)), 15, QFont::DemiBold,
                                               Style::textStrong),
                         1);
        middle->addLayout(title);
        // The rate this nozzle's flow stands for, or what it lacks.
        const SprayerResult::Taxa taxa = collected ? SprayerResult::taxa(calibracao, v) : SprayerResult::Taxa{};
        if (collected) {
            // An invalid creation time shows the date label with an empty time.
            const QString hora = v->dataCriacao.isValid() ? DateTimeFormat::toFormatHHmm(v->dataCriacao) : QString();
            middle->addWidget(
                SprayerWidgets::label(texts->calibracaoColetasData(hora), 12, QFont::Normal, Style::textMuted));
            // informe turns the rate's missing inputs into text. An empty result means nothing is
            // missing, and no error line is added.
            const QString falta = SprayerResult::informe(taxa.faltas, *texts);
            if (!falta.isEmpty()) {
                QLabel* informe = SprayerWidgets::label(falta, 12, QFont::DemiBold, Style::errorText);
                informe->setObjectName(u"falta"_s);
                middle->addWidget(informe);
            }
        } else {
            QLabel* waiting = SprayerWidgets::label(texts->calibracaoColetasAguardando(), 12, QFont::Normal, Style::textMuted);
            QFont italic = waiting->font();
            italic.setItalic(true);
            waiting->setFont(italic);
            middle->addWidget(waiting);
        }
        row->addLayout(middle, 1);

        if (collected) {
            auto* right = new QVBoxLayout;
            right->setSpacing(0);
            // Four right-aligned lines, each muted caption sitting above a strong value. Only the
            // two strong values get object names.
            const struct {
                QString text;
                bool strong;
                const char* name;
            } lines[] = {
                {texts->calibracaoColetasNoBico(), false, ""},
                {withUnit(v->vazaoBicoLMin(), u"L/min"_s), true, "vazaoBico"},
                {u"Total"_s, false, ""},
                {withUnit(taxa.valor, u"L/ha"_s), true, "taxa"},
            };
            for (const auto& [text, strong, name] : lines) {
                QLabel* l = SprayerWidgets::label(text, strong ? 13 : 11, strong ? QFont::DemiBold : QFont::Normal,
                                                  strong ? Style::accentDark : Style::textMuted);
                l->setAlignment(Qt::AlignRight);
                // An empty name leaves that caption without an object name.
                l->setObjectName(QString::fromLatin1(name));
                right->addWidget(l);
            }
            row->addLayout(right);
            QList<PopupItem> items;
            // Deleting clears the slot's volume and time. The changed signal then re-renders the
            // card as waiting.
            items.append({texts->excluir(), [this, k] { m_controller->deleteColeta(k); }, MaterialIcon::deleteIcon});
            row->addWidget(new PopupMenuButtonApp(items), 0, Qt::AlignVCenter);
        } else {
            row->addWidget(SprayerWidgets::icon(MaterialIcon::edit, 22, Style::accent), 0, Qt::AlignVCenter);
        }
        // Labels let mouse events pass through, so a tap anywhere on the card reaches the
        // TapTarget.
        for (QLabel* l : card->findChildren<QLabel*>())
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (!collected) {
            // Waiting cards are drawn at 40% opacity.
            auto* fade = new QGraphicsOpacityEffect(card);
            fade->setOpacity(0.4);
            card->setGraphicsEffect(fade);
        }
        column->addWidget(card);
        m_slots.append(card);
    }
    setBody(scroll);
    // Restores the position read before the rebuild, now that the new area is the body.
    scroll->verticalScrollBar()->setValue(scrolled);
}
