/*
 * Opens one SQL savepoint per object. Its name comes from a file-wide nesting depth, so nested
 * writes get distinct names: gravacao_1, then gravacao_2 inside it. commit releases the savepoint;
 * destruction without commit rolls back to it and then releases it.
 */
#include "db/write_transaction.h"

#include "common/app_exception_logger.h"
#include "db/sql_service.h"

using namespace Qt::StringLiterals;

namespace {
int g_depth = 0;
}

WriteTransaction::WriteTransaction() : m_name(u"gravacao_"_s + QString::number(g_depth + 1))
{
    SqlService::execute(u"SAVEPOINT "_s + m_name);
    ++g_depth;
}

WriteTransaction::~WriteTransaction()
{
    if (m_done)
        return;
    // The depth is lowered first, so it stays right even when the rollback throws and only gets
    // logged.
    --g_depth;
    try {
        SqlService::execute(u"ROLLBACK TO "_s + m_name);
        SqlService::execute(u"RELEASE "_s + m_name);
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao desfazer gravação"_s);
    }
}

void WriteTransaction::commit()
{
    SqlService::execute(u"RELEASE "_s + m_name);
    m_done = true;
    --g_depth;
}
