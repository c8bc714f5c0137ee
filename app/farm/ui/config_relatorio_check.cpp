/*
 * Builds one tick-box row of the report settings: an icon chosen from the initial value, then the
 * label. A left-button release inside the row, or Space, Return or Enter while it has focus, runs
 * the callback given at construction. The icon is set once and the value is never changed here, so
 * showing a new value needs a new widget.
 */
#include "farm/ui/config_relatorio_check.h"

#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

ConfigRelatorioCheck::ConfigRelatorioCheck(const QString& label, bool value, std::function<void()> onTap,
                                           QWidget* parent)
    : QWidget(parent), m_value(value), m_onTap(std::move(onTap))
{
    setObjectName(u"configRelatorioCheck"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(10);
    auto* box = new QLabel(this);
    box->setPixmap(MaterialIcon::pixmap(value ? MaterialIcon::checkBox : MaterialIcon::checkBoxOutline, 24,
                                        value ? Style::accent : Style::textMuted));
    row->addWidget(box);
    m_label = new QLabel(label, this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 15)));
    row->addWidget(m_label, 1);
    // Both labels let mouse events through to the row, so a release on the icon or on the text
    // reaches this widget's mouseReleaseEvent.
    for (QLabel* l : {box, m_label})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ConfigRelatorioCheck::label() const { return m_label->text(); }

void ConfigRelatorioCheck::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the row before release fails the contains test, runs nothing and is
    // passed to QWidget.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
    else
        QWidget::mouseReleaseEvent(event);
}

void ConfigRelatorioCheck::keyPressEvent(QKeyEvent* event)
{
    // Without a callback, these keys also go to QWidget like any other key.
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_onTap) {
        m_onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}
