/*
 * Builds a clickable card row with a fixed 48-pixel picture on the left and, on the right, a bold
 * title over an optional lighter subtitle, and paints its own rounded background. The child
 * widgets ignore the mouse so every press reaches the button. The button's clicked signal calls
 * onTap when one was given. The background colour is picked from the button's state on each
 * repaint.
 */
#include "fertilization/ui/button_tipo_adubacao.h"

#include "kit/asset_picture.h"
#include "kit/plain_label.h"
#include "kit/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kImagem = 48;
}

ButtonTipoAdubacao::ButtonTipoAdubacao(Args args, QWidget* parent) : QAbstractButton(parent), m_args(std::move(args))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(16, 12, 16, 12);
    linha->setSpacing(16);
    auto* imagem = new QLabel;
    imagem->setFixedSize(kImagem, kImagem);
    imagem->setPixmap(AssetPicture::pixmap(m_args.imagem, kImagem, m_args.standIn, Style::accent, devicePixelRatioF()));
    imagem->setAttribute(Qt::WA_TransparentForMouseEvents);
    linha->addWidget(imagem, 0, Qt::AlignVCenter);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    m_titulo = PlainLabel::make(m_args.titulo, Style::Text::body.px + 2, QFont::Bold, Style::textStrong);
    m_titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    textos->addWidget(m_titulo);
    m_subtitulo = PlainLabel::make(m_args.subtitulo, Style::Text::body.px - 1, QFont::Normal, Style::textSecondary);
    m_subtitulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    // An empty subtitle hides its label, so the title sits alone in the text column.
    m_subtitulo->setVisible(!m_args.subtitulo.isEmpty());
    textos->addWidget(m_subtitulo);
    linha->addLayout(textos, 1);
    setAccessibleName(m_args.titulo);
    // onTap may be empty. Calling an empty std::function throws bad_function_call, which the check
    // avoids.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_args.onTap)
            m_args.onTap();
    });
}

// 200 by 72 is used only when no layout is set. With the constructor's layout, the hint comes from
// the picture, the text and the 16/12 margins.
QSize ButtonTipoAdubacao::sizeHint() const { return layout() ? layout()->sizeHint() : QSize(200, 72); }

void ButtonTipoAdubacao::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel border stroke inside the widget rather than half
    // clipped at its edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Disabled wins over pressed and pressed wins over hover, so a held button under the mouse
    // shows the pressed colour.
    const QColor fundo = !isEnabled()       ? Style::surfaceDisabled
                         : isDown()         ? Style::surfacePressed
                         : underMouse()     ? Style::accentWash
                                            : Style::surface;
    p.setPen(QPen(Style::divider, 1));
    p.setBrush(fundo);
    p.drawRoundedRect(r, 8, 8);
}
