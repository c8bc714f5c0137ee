#pragma once

#include <QTemporaryDir>

class Database;

// A database of its own for one test: the manager points at a new empty
// folder, and is closed and forgotten again afterwards.
class TempDatabase {
public:
    TempDatabase();
    ~TempDatabase();

    QString folder() const { return m_dir.path(); }
    QString path() const;
    // Opens the file (creating it at the current version).
    Database& open();

private:
    QTemporaryDir m_dir;
};

// Counts the commits a connection makes while it lives: how many passes
// through the journal a write takes.
class CommitCounter {
public:
    explicit CommitCounter(Database& db);
    ~CommitCounter();
    CommitCounter(const CommitCounter&) = delete;
    CommitCounter& operator=(const CommitCounter&) = delete;

    int commits = 0;

private:
    Database& m_db;
};
