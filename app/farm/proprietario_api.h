#pragma once

#include "common/seeded_record.h"

#include <QString>
#include <QVariantMap>

// An owner (tb_proprietario). A seeded owner reads with its name and city
// in the interface language.
class ProprietarioApi : public SeededRecord {
public:
    QString nome;
    QString cidade;

    static ProprietarioApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
