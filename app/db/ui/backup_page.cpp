/*
 * Builds the backup page with two clickable cards, import and export, over a body that holds a
 * hidden busy layer. A card click starts the matching controller's coroutine through Async::start,
 * but only when neither controller is loading. Each controller's changed signal calls rebuild,
 * which shows the busy layer while either flag is set. A change of language calls retranslate,
 * which refills the app bar, the cards and the busy text.
 */
#include "db/ui/backup_page.h"

#include "kit/style.h"
#include "common/async.h"
#include "db/ui/backup_export_controller.h"
#include "db/ui/backup_import_controller.h"
#include "kit/app_bar_app.h"
#include "kit/kit_metrics.h"
#include "kit/loading_page.h"
#include "kit/material_icon.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
} // namespace

// The page's busy layer: white at 80 %, a spinner, and "loading" below it. It
// is the kit's layer in its behaviour (it takes every click and key, and the
// navigator will not leave the page while it shows).
class BackupBusyLayer : public LoadingPage {
public:
    explicit BackupBusyLayer(QWidget* parent) : LoadingPage(parent)
    {
        // The cast relies on LoadingPage's layout being a QVBoxLayout. The stretches added at the
        // start and the end keep the spinner and the text centred vertically.
        auto* column = static_cast<QVBoxLayout*>(layout());
        column->insertStretch(0, 1);
        column->addSpacing(32);
        m_text = new QLabel(this);
        m_text->setObjectName(u"busyText"_s);
        m_text->setAlignment(Qt::AlignCenter);
        m_text->setStyleSheet(Style::textColorCss(Style::textBody));
        column->addWidget(m_text, 0, Qt::AlignHCenter);
        column->addStretch(1);
    }
    void setText(const QString& text)
    {
        m_text->setText(text);
        // The font is set again on each text change, so a size scaled for this widget is picked up
        // whenever retranslate runs.
        m_text->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 14)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // An alpha of 204 out of 255 is the 80 % white; only the fill is painted, and the spinner
        // and the label paint themselves.
        p.fillRect(rect(), Style::withAlpha(Style::surface, 204));
    }

private:
    QLabel* m_text;
};

BackupCard::BackupCard(char16_t icon, QWidget* parent) : QFrame(parent)
{
    setObjectName(u"backupCard"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground);
    // The selectors use the object name so the border and background do not cascade to the card's
    // child labels. With focus, the border grows from 1 px to 2 px in the focus colour.
    setStyleSheet(u"QFrame#backupCard { background: %1; border-radius: 12px; border: 1px solid %2; }"
                  "QFrame#backupCard:focus { border: 2px solid %3; }"_s.arg(
                      Style::css(Style::surface), Style::css(Style::divider), Style::css(Style::borderFocus)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(MaterialIcon::pixmap(icon, 30, Style::textHint));
    row->addWidget(iconLabel);
    m_title = new QLabel(this);
    m_title->setObjectName(u"cardTitle"_s);
    m_title->setWordWrap(true);
    m_title->setFont(KitMetrics::font(17, QFont::Bold));
    row->addWidget(m_title, 1);
    column->addLayout(row);
    m_description = new QLabel(this);
    m_description->setObjectName(u"cardDescription"_s);
    m_description->setWordWrap(true);
    m_description->setFont(KitMetrics::font(12));
    column->addWidget(m_description);
    m_warning = new QLabel(this);
    m_warning->setObjectName(u"cardWarning"_s);
    m_warning->setWordWrap(true);
    m_warning->setFont(KitMetrics::font(12, QFont::Medium));
    m_warning->setStyleSheet(u"color: %1;"_s.arg(KitMetrics::css(Style::alert)));
    column->addWidget(m_warning);
    // The labels show plain text only. They are made transparent to mouse events so a press on the
    // text reaches the card's own mouseReleaseEvent.
    for (QLabel* label : {m_title, m_description, m_warning}) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void BackupCard::setTexts(const QString& title, const QString& description, const QString& warning)
{
    m_title->setText(title);
    m_description->setText(description);
    m_warning->setText(warning);
    m_warning->setVisible(!warning.isEmpty());
}

void BackupCard::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only inside the card, so pressing and then dragging out before releasing
    // does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

void BackupCard::keyPressEvent(QKeyEvent* event)
{
    // These three keys are consumed and never passed on. Every other key goes to QFrame.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

BackupPage::BackupPage(QWidget* parent) : ScaffoldApp(parent)
{
    setObjectName(u"backupPage"_s);
    m_export = new BackupExportController(this);
    m_import = new BackupImportController(this);

    setAppBar(new AppBarApp);
    auto* body = new QWidget;
    body->setObjectName(u"backupBody"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    m_importCard = new BackupCard(MaterialIcon::fileDownload, body);
    m_exportCard = new BackupCard(MaterialIcon::fileUpload, body);
    column->addWidget(m_importCard);
    column->addWidget(m_exportCard);
    column->addStretch(1);
    setBody(body);
    // The layer is a child of the body, so it covers the cards and not the app bar; rebuild
    // decides when it shows.
    m_busy = new BackupBusyLayer(body);
    m_busy->hide();

    connect(m_importCard, &BackupCard::clicked, this, [this] {
        // The same guard sits on both cards, so neither operation can start while either one runs.
        if (!m_import->loading() && !m_export->loading())
            Async::start(m_import->inportData(this));
    });
    connect(m_exportCard, &BackupCard::clicked, this, [this] {
        if (!m_import->loading() && !m_export->loading())
            Async::start(m_export->exportData(this));
    });
    connect(m_export, &BackupExportController::changed, this, &BackupPage::rebuild);
    connect(m_import, &BackupImportController::changed, this, &BackupPage::rebuild);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &BackupPage::retranslate);
    retranslate();
    rebuild();
}

QWidget* BackupPage::busyLayer() const { return m_busy; }

void BackupPage::rebuild() { m_busy->setVisible(m_export->loading() || m_import->loading()); }

void BackupPage::retranslate()
{
    // AppLocalizations::of may find nothing for this widget. The global texts from t() are then
    // used instead.
    const AppLocalizations* texts = AppLocalizations::of(this);
    if (!texts)
        texts = &t();
    appBar()->setTitle(texts->homeDesktopSidebarBackup());
    m_importCard->setTexts(texts->backupImportarTitulo(), texts->backupImportarDescricao(), texts->backupImportarAviso());
    // No warning is passed here, so the default empty string hides the export card's warning
    // label.
    m_exportCard->setTexts(texts->backupExportarTitulo(), texts->backupExportarDescricao());
    m_busy->setText(texts->geralCarregando());
}
