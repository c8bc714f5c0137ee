#pragma once

#include "kit/material_icon.h"
#include "kit/tap_target.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A saved lime-spreader calibration in its history: the equipment's name and
// rows of small captions over their values; a tap opens it.
class LimeSpreaderHistoryCard : public TapTarget {
    Q_OBJECT
public:
    struct Value {
        QString caption;
        QString value; // empty: shown as "-"
    };
    struct Row {
        std::optional<QString> heading; // a line above the row
        QList<Value> values;
    };

    LimeSpreaderHistoryCard(const QString& equipamento, const QList<Row>& rows, std::function<void()> onTap,
                            std::optional<MaterialIcon::Code> icon = std::nullopt, QWidget* parent = nullptr);
    // Small rounded chips under the rows (the tray masses).
    void addChips(const QString& caption, const QStringList& chips);
    QString equipamento() const { return m_equipamento; }
    // Every value shown, in order, as the card shows it.
    QStringList values() const { return m_values; }

private:
    QString m_equipamento;
    QStringList m_values;
    class QVBoxLayout* m_column;
};
