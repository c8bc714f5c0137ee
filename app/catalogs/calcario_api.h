#pragma once

#include "common/seeded_record.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// A lime product (tb_calcario).
class CalcarioApi : public SeededRecord {
public:
    QString tipo;
    std::optional<double> cao;
    std::optional<double> mgo;
    std::optional<double> prnt;
    QString empresa;

    static CalcarioApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;

    // By base code, or else by the normalised type text.
    bool isCalcitico() const;
    bool isDolomitico() const;
    // "calcitico", "dolomitico", "magnesiano" (normalised) give their base
    // code; anything else gives the null text.
    static QString baseCodeFromTipo(const QString& tipo);

    // "46% de CaO e 4% de MgO", numbers in the interface language.
    QString toString() const;
};
