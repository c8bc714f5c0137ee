#pragma once

#include "kit/material_icon.h"
#include "kit/record_card.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A saved lime-spreader calibration in its history: the equipment's name and
// rows of small captions over their values; a tap opens it.
namespace LimeSpreaderHistoryCard {

struct Value {
    QString caption;
    QString value; // empty: shown as "-"
};
struct Row {
    std::optional<QString> heading; // a line above the row
    QList<Value> values;
};

RecordCard card(const QString& equipamento, const QList<Row>& rows, std::function<void()> onTap,
                std::optional<MaterialIcon::Code> icon = std::nullopt);
// Small rounded chips under the rows (the tray masses), eight to a line.
void addChips(RecordCard& card, const QString& caption, const QStringList& chips);

} // namespace LimeSpreaderHistoryCard
