#pragma once

#include "farm/profissional_api.h"

#include <QString>

// Reads and writes the one professional profile (row 1 of tb_profissional).
// Database errors reach the caller (DbError): a report must not be drawn, nor
// the settings page offer to save, on a profile that could not be read.
class ProfissionalRepository {
public:
    explicit ProfissionalRepository(QString table = QStringLiteral("tb_profissional")) : m_table(std::move(table)) {}

    // Row 1, or the default profile (with a new uuid) when there is none.
    ProfissionalApi selectById() const;
    // Writes the profile over row 1 (insert or replace) and answers it with
    // the row id it was written under.
    ProfissionalApi insert(ProfissionalApi profissional) const;

private:
    QString m_table;
};
