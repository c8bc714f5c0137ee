/*
 * SQLite's extended result codes keep the primary code in the low byte, so masking with 0xff
 * groups every variant of a code. isFolderReadOnly alone compares the full extended code.
 */
#include "common/db_error.h"

#include <sqlite3.h>

DbError::DbError(const QString& message, int code) : AppError(message), m_code(code) {}

DbError DbError::diskFull(const QString& message) { return DbError(message, SQLITE_FULL); }

bool DbError::isReadOnly() const { return (m_code & 0xff) == SQLITE_READONLY; }

bool DbError::isFull() const { return (m_code & 0xff) == SQLITE_FULL; }

bool DbError::isFolderReadOnly() const { return m_code == SQLITE_READONLY_DIRECTORY; }

bool DbError::isBusy() const { return (m_code & 0xff) == SQLITE_BUSY || (m_code & 0xff) == SQLITE_LOCKED; }

bool DbError::isCorrupt() const { return (m_code & 0xff) == SQLITE_CORRUPT || (m_code & 0xff) == SQLITE_NOTADB; }
