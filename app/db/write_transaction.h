#pragma once

#include <QString>

// One all-or-nothing write of several statements on the one connection.
// Built on a savepoint, so a write that calls another (a field saving its
// perimeter) nests inside it. Unless commit() is reached, the destructor
// undoes every statement run since construction.
class WriteTransaction {
public:
    WriteTransaction();
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void commit();

private:
    QString m_name;
    bool m_done = false;
};
