#pragma once

#include <QString>

// Operations the change history records.
enum class OperacaoBanco { INSERT, DELETE };

inline QString operacaoBancoName(OperacaoBanco op)
{
    return op == OperacaoBanco::INSERT ? QStringLiteral("INSERT") : QStringLiteral("DELETE");
}
