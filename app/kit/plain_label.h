#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QLabel;

// The plain texts and rules of pages that lay themselves out: a wrapping
// label at a pixel size, weight and colour, and a one-pixel divider.
namespace PlainLabel {

QLabel* make(const QString& text, double px, int weight, const QColor& color, Qt::Alignment align = Qt::AlignLeft);
QFrame* divider();

} // namespace PlainLabel
