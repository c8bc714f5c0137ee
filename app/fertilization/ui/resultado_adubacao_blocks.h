#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QWidget;
class QVBoxLayout;

// The pieces of the simplified result pages.
namespace ResultadoAdubacaoBlocks {

// A label (underlined) above its value (bold); chemical markup shows as
// sub- and superscripts.
QWidget* coluna(const QString& label, const QString& value, QWidget* parent = nullptr);
// A card headed by an icon and a bold title in the card's colour; answers
// the layout its children go into.
QWidget* card(const QString& title, char16_t icon, const QColor& color, QVBoxLayout** content, QWidget* parent = nullptr);
// Two items side by side, sharing the width by the given weights.
QWidget* linha(QWidget* left, QWidget* right, int leftWeight = 1, int rightWeight = 1);
QWidget* texto(const QString& text, bool bold, const QColor& color = {}, QWidget* parent = nullptr);

} // namespace ResultadoAdubacaoBlocks
