/*
 * Shows a non-blocking information dialog: a shadowed card holding a scroll area, whose content is
 * a title, a justified message and a close button. InfoCard reports a height-for-width equal to
 * the content's full height plus its 1 px border. The overlay can therefore size the card to show
 * all the text when it fits and leave the rest to scrolling. modalInfo opens the dialog and
 * returns it at once. WA_DeleteOnClose frees the dialog when it closes, so callers must not keep
 * the pointer past that.
 */
#include "kit/modal_info.h"

#include "kit/style.h"
#include "kit/kit_metrics.h"
#include "kit/overlay_dialog.h"
#include "l10n/localizations.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 8;
// Long lines are hard to read on a wide window.
constexpr int kMaxWidth = 600;

class InfoCard : public QWidget {
public:
    explicit InfoCard(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("infoCard"));
        // Needed so the stylesheet's background and rounded corners paint on a plain QWidget
        // subclass.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("QWidget#infoCard { background: %1; border-radius: 10px; }").arg(Style::css(Style::surface)));
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(24);
        shadow->setOffset(0, 4);
        shadow->setColor(Style::shade(90));
        setGraphicsEffect(shadow);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        // The content's own height: the scroll area shows all of it when it fits.
        auto* content = findChild<QWidget*>(QStringLiteral("infoContent"));
        // Subtracts the card layout's 1 px left and right margins, and the +2 adds the top and
        // bottom margins back. For example, width 400 asks the content for its height at 398.
        const int inner = w - 2;
        // 200 is used only until the content widget and its layout exist.
        return (content && content->layout() ? content->layout()->totalHeightForWidth(inner) : 200) + 2;
    }
};

} // namespace

QDialog* modalInfo(QWidget* context, const QString& message, const QString& title, std::optional<QColor> titleColor)
{
    auto* dialog = new OverlayDialog(context);
    dialog->setObjectName(QStringLiteral("infoDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    auto* card = new InfoCard(dialog);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(1, 1, 1, 1);
    auto* scroll = new QScrollArea(card);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Only vertical scrolling: the text wraps to the card's width instead.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    cardLayout->addWidget(scroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("infoContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);

    auto* titleLabel = new QLabel(title, content);
    titleLabel->setObjectName(QStringLiteral("infoTitle"));
    titleLabel->setWordWrap(true);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 16), QFont::Bold));
    // Without titleColor the title uses Style::alert.
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(KitMetrics::css(titleColor.value_or(Style::alert))));
    column->addWidget(titleLabel);

    // Justified text needs rich text; the message itself is shown as written.
    auto* messageLabel = new QLabel(content);
    messageLabel->setObjectName(QStringLiteral("infoMessage"));
    messageLabel->setWordWrap(true);
    messageLabel->setTextFormat(Qt::RichText);
    // The message is HTML-escaped before it is wrapped, so its markup characters show literally.
    // Each newline becomes <br> because rich text ignores plain line breaks. For example, "a<b\nc"
    // becomes "a&lt;b<br>c".
    messageLabel->setText(QStringLiteral("<div align=\"justify\">%1</div>")
                              .arg(message.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    // Keeps the unescaped message, so it can be read back without the HTML wrapper.
    messageLabel->setProperty("plainText", message);
    messageLabel->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 14)));
    messageLabel->setStyleSheet(Style::textColorCss(Style::textStrong));
    messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(messageLabel);

    auto* close = new QPushButton(t().modalBotaoFechar(), content);
    close->setObjectName(QStringLiteral("infoClose"));
    close->setCursor(Qt::PointingHandCursor);
    close->setMinimumHeight(36);
    close->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %3; border: none; border-radius: 4px;"
                                        " padding: 0 40px; font-weight: 500; }"
                                        "QPushButton:pressed { background: %2; }")
                             .arg(KitMetrics::css(Style::accent), KitMetrics::css(Style::accentDark)).arg(Style::css(Style::onAccent)));
    // Accepting closes the dialog, and WA_DeleteOnClose then deletes it.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    column->addLayout(row);
    scroll->setWidget(content);

    dialog->setPanel(card, kMaxWidth, kMargin, false);
    dialog->setDefaultAction(close);
    close->setFocus();
    // open() returns without running a local event loop, so the caller carries on while the dialog
    // is showing.
    dialog->open();
    return dialog;
}
