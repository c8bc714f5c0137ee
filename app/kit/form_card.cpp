/*
 * Builds the application's card frames and places them in a page. Both constructors style the
 * frame through paintAsCard. The heading constructor nests the field column inside an outer column
 * holding the heading row, the save button and the note; the plain one makes the field column the
 * frame's own layout, so addField and addRow work on either. install wraps cards in a margin and a
 * scroll area, makes that the page body and, when it replaces an earlier form scroll, restores the
 * old scroll position.
 */
#include "kit/form_card.h"

#include "kit/kit_metrics.h"
#include "kit/save_button.h"
#include "kit/scaffold_app.h"
#include "l10n/localizations.h"
#include "kit/style.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

void FormCard::paintAsCard()
{
    setObjectName(u"formCard"_s);
    // By type, not by name: pages name their cards.
    setStyleSheet(u"FormCard { background: %1; border-radius: 8px; }"_s.arg(Style::css(Style::surface)));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    shadow->setColor(Style::shade(60));
    setGraphicsEffect(shadow);
}

FormCard::FormCard(QWidget* parent, int padding) : QFrame(parent)
{
    paintAsCard();
    m_fields = new QVBoxLayout(this);
    m_fields->setContentsMargins(padding, padding, padding, padding);
    m_fields->setSpacing(8);
}

FormCard::FormCard(const QString& heading, std::function<void()> onSave, QWidget* parent) : QFrame(parent)
{
    // Read before onSave is moved into the SaveButton below, after which it would be empty.
    const bool hasSave = bool(onSave);
    paintAsCard();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(8);

    m_heading = new QLabel(heading, this);
    m_heading->setObjectName(u"formCardHeading"_s);
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    QFont font = KitMetrics::font(18, QFont::Bold);
    font.setUnderline(true);
    m_heading->setFont(font);
    m_heading->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::emphasis)));
    m_headingRow = new QHBoxLayout;
    m_headingRow->setSpacing(8);
    m_headingRow->addWidget(m_heading, 1);
    column->addLayout(m_headingRow);

    m_fields = new QVBoxLayout;
    m_fields->setSpacing(6);
    column->addLayout(m_fields);
    column->addSpacing(24);

    // The save button and the note are created even without a save action and only hidden, so
    // saveButton() and note() are non-null on every heading card.
    m_save = new SaveButton(std::move(onSave), this);
    column->addWidget(m_save);
    column->addSpacing(12);

    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue loaded, the note starts empty.
    m_note = new QLabel(texts ? texts->camposObrigatorios() : QString(), this);
    m_note->setObjectName(u"formCardNote"_s);
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setFont(KitMetrics::font(13));
    m_note->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::accent)));
    column->addWidget(m_note);
    if (!hasSave) {
        m_save->hide();
        m_note->hide();
    }
}

QToolButton* FormCard::addHeadingAction(MaterialIcon::Code icon, const QString& toolTip, std::function<void()> onTap)
{
    // Only the heading constructor makes the heading row, so a plain card gets nullptr and no
    // button.
    if (!m_headingRow)
        return nullptr;
    auto* button = new QToolButton(this);
    button->setObjectName(u"formCardHeadingAction"_s);
    button->setIcon(MaterialIcon::icon(icon, 26, Style::alert));
    button->setIconSize(QSize(26, 26));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    button->setStyleSheet(u"QToolButton { border: none; background: transparent; }"_s);
    // An empty onTap is allowed; the click then does nothing.
    connect(button, &QToolButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    m_headingRow->addWidget(button, 0, Qt::AlignVCenter);
    return button;
}

void FormCard::setNote(const QString& note)
{
    if (m_note)
        m_note->setText(note);
}

void FormCard::addField(QWidget* field, Qt::Alignment alignment) { m_fields->addWidget(field, 0, alignment); }

void FormCard::addRow(QWidget* field, QWidget* beside)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(field, 1);
    // The field takes the free width; the widget beside it keeps its own size, centred vertically
    // on the row.
    row->addWidget(beside, 0, Qt::AlignVCenter);
    m_fields->addLayout(row);
}

void FormCard::install(ScaffoldApp* page) { install(page, {this}); }

void FormCard::install(ScaffoldApp* page, const QList<QWidget*>& cards)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"formScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea#formScroll, QWidget#formMargin { background: transparent; }"_s);
    auto* margin = new QWidget;
    margin->setObjectName(u"formMargin"_s);
    auto* column = new QVBoxLayout(margin);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    for (QWidget* card : cards)
        column->addWidget(card);
    column->addStretch(1);
    scroll->setWidget(margin);

    // A form rebuilt in place (after a picker, a choice) stays where the
    // person was: the same scroll position, and (ScaffoldApp::setBody) the same
    // input focused.
    auto* before = qobject_cast<QScrollArea*>(page->body());
    // The old position is kept only when the current body is a scroll area this function made,
    // recognised by the formScroll name; any other body starts at the top.
    const int position = before && before->objectName() == scroll->objectName() ? before->verticalScrollBar()->value() : 0;
    page->setBody(scroll);
    if (position > 0) {
        QScrollBar* bar = scroll->verticalScrollBar();
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar, position, connection](int, int max) {
            bar->setValue(std::min(position, max));
            if (max >= position)
                QObject::disconnect(*connection);
        });
        // Once the person scrolls, the place is theirs.
        QObject::connect(bar, &QScrollBar::actionTriggered, bar, [connection] { QObject::disconnect(*connection); },
                         Qt::SingleShotConnection);
        // Also applied at once, for a range that is already large enough.
        bar->setValue(position);
    }
}
