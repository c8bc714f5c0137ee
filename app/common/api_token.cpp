/*
 * Holds one process-wide reader installed at start-up; read() awaits it, or gives the empty text
 * when none is installed.
 */
#include "common/api_token.h"

namespace {

ApiToken::Reader& installed()
{
    static ApiToken::Reader reader = nullptr;
    return reader;
}

} // namespace

void ApiToken::install(Reader reader) { installed() = reader; }

QCoro::Task<QString> ApiToken::read()
{
    const Reader reader = installed();
    if (!reader)
        co_return QString();
    co_return co_await reader();
}
