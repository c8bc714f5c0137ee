#pragma once

#include "common/seeded_record.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// An interpretation group (tb_grupo_tabela_interpretacao): a named set of
// crop tables, such as one per state. Seed markers are carried unchanged.
class GrupoTabelaInterpretacaoApi : public SeededRecord {
public:
    QString nome;
    QString descricao;

    static GrupoTabelaInterpretacaoApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
