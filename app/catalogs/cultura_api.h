#pragma once

#include "common/seeded_record.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// A crop (tb_cultura). `nome` holds the display name: a seeded crop's name
// in the interface language, else the stored name.
class CulturaApi : public SeededRecord {
public:
    QString nome;
    QString nomeCientifico;

    static CulturaApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
