#pragma once

#include "db/operacao_banco.h"

#include <QString>

// The change history (historico_banco_dados): written, never read.
class HistoricoDataBaseRepository {
public:
    // True when the row was written; false (and one log line) on any error. Never throws.
    static bool insertHistorico(const QString& tabela, OperacaoBanco operacao) noexcept;
};
