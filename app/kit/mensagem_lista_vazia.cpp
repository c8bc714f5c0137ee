/*
 * Builds the placeholder a list shows when it has no rows. It holds a centred plain-text message
 * and, only when a tap callback is given, an invitation row. That row is two translated labels
 * around a composite add icon, and it runs the callback on a left-button release. The constructor
 * builds the layout once. restyle() recomputes the fonts, the colour and the top spacer's height
 * on every resize and show, so they follow the window size. retranslate() refills the invitation
 * labels whenever the localization scope reports a change. The compact form has no top spacer.
 */
#include "kit/mensagem_lista_vazia.h"

#include "kit/style.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "l10n/localizations.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The add icon with a small hand over its lower right corner.
QPixmap tapAddIcon()
{
    // Logical size. The buffer is multiplied by the application's pixel ratio so the icon stays
    // sharp on high-density screens.
    constexpr int kSize = 40;
    QPixmap pm(QSize(kSize, kSize) * qApp->devicePixelRatio());
    pm.setDevicePixelRatio(qApp->devicePixelRatio());
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The 30 px circle covers 2..32. The 18 px hand starts at 20,20 and ends at 38, so it overlaps
    // the circle's lower right and stays 2 px inside the 40 px square.
    p.drawPixmap(2, 2, MaterialIcon::pixmap(MaterialIcon::addCircle, 30, Style::accent));
    p.drawPixmap(kSize - 20, kSize - 20, MaterialIcon::pixmap(MaterialIcon::touchApp, 18, Style::iconDark));
    return pm;
}

} // namespace

MensagemListaVazia::MensagemListaVazia(const QString& mensagem, std::function<void()> onTap, bool compacto,
                                       QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap)), m_compacto(compacto)
{
    setObjectName(QStringLiteral("mensagemListaVazia"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(12);
    if (!compacto) {
        m_spacer = new QWidget(this);
        m_spacer->setObjectName(QStringLiteral("mensagemListaVaziaEspaco"));
        column->addWidget(m_spacer);
    }
    m_message = new QLabel(mensagem, this);
    m_message->setObjectName(QStringLiteral("mensagemListaVaziaTexto"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    // Plain text, so a message containing markup characters is shown exactly as written.
    m_message->setTextFormat(Qt::PlainText);
    column->addWidget(m_message);

    if (m_onTap) {
        m_invitation = new QWidget(this);
        m_invitation->setObjectName(QStringLiteral("mensagemListaVaziaConvite"));
        m_invitation->setCursor(Qt::PointingHandCursor);
        // Clicks are caught in eventFilter, so the whole row (labels and icon) acts as one target.
        m_invitation->installEventFilter(this);
        auto* row = new QHBoxLayout(m_invitation);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        m_tapText = new QLabel(m_invitation);
        auto* icon = new QLabel(m_invitation);
        icon->setPixmap(tapAddIcon());
        m_addText = new QLabel(m_invitation);
        row->addWidget(m_tapText);
        row->addWidget(icon);
        row->addWidget(m_addText);
        column->addWidget(m_invitation, 0, Qt::AlignHCenter);
        // Connected only when the invitation exists. retranslate also returns early without
        // m_tapText, so a widget with no callback never touches the catalogue.
        connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &MensagemListaVazia::retranslate);
        // Fills the labels at once rather than waiting for the first change signal.
        retranslate();
    }
    column->addStretch(1);
    restyle();
}

QString MensagemListaVazia::mensagem() const { return m_message->text(); }

void MensagemListaVazia::setMensagem(const QString& mensagem) { m_message->setText(mensagem); }

void MensagemListaVazia::retranslate()
{
    if (!m_tapText)
        return;
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue yet, the labels keep their previous text, which is empty on the first
    // call.
    if (!texts)
        return;
    m_tapText->setText(texts->mensagemListaVaziaCliqueEm());
    m_addText->setText(texts->mensagemListaVaziaParaCadastrar());
}

void MensagemListaVazia::restyle()
{
    const QFont font = KitMetrics::fontAt(KitMetrics::fontSize(this, 16), QFont::DemiBold);
    const QString color = QStringLiteral("color: %1;").arg(KitMetrics::css(Style::accent));
    // The three labels share one demi-bold font and the accent colour. Labels that were never
    // created (no callback) are skipped.
    for (QLabel* label : {m_message, m_tapText, m_addText}) {
        if (!label)
            continue;
        label->setFont(font);
        label->setStyleSheet(color);
    }
    if (m_spacer)
        m_spacer->setFixedHeight(KitMetrics::windowSize(this).height() / 4);
}

void MensagemListaVazia::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    restyle();
}

void MensagemListaVazia::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    restyle();
}

bool MensagemListaVazia::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_invitation && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The release point must lie inside the row, so pressing on it and dragging away does not
        // run the callback.
        if (mouse->button() == Qt::LeftButton && m_invitation->rect().contains(mouse->position().toPoint()) && m_onTap)
            m_onTap();
        // Every release on the invitation is consumed, whether or not it ran the callback. All
        // other events pass through.
        return true;
    }
    return false;
}
