#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// A set of row ids bound as one value: "IN (SELECT value FROM json_each(?))".
namespace IdSet {

QString in();
QVariant value(const QList<qint64>& ids);

} // namespace IdSet
