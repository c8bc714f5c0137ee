#pragma once

#include "shell/acesso.h"

#include <QString>

// Repository of the access log (acesso_app). Nothing reads the rows back;
// they travel with the database file.
class AcessoRepository {
public:
    explicit AcessoRepository(QString table = QStringLiteral("acesso_app")) : m_table(std::move(table)) {}

    // One row for this start, stamped now in UTC.
    void registrarAcesso();
    // Stores the record and sets its id; a failure is logged and the record comes back without one.
    Acesso insert(Acesso acesso);

private:
    QString m_table;
};
