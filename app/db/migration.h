#pragma once

#include <QStringList>

// The version lists: one list of statements per schema version. The list of
// version 17 is empty and there is no list of version 18.
namespace Migration {

// The statements that bring a file from `oldVersion` to `newVersion`.
QStringList version(int oldVersion, int newVersion);

// Every version list in ascending order: what a fresh file runs after the base schema.
QStringList newInstal();

// The versions that have a list, in order: 2..17, 19..23.
const QList<int>& versionsWithList();

// The list of one version (empty for a version without one).
const QStringList& list(int version);

} // namespace Migration

// One function per version list, each in its own file under db/migrations/.
const QStringList& migrationV2();
const QStringList& migrationV3();
const QStringList& migrationV4();
const QStringList& migrationV5();
const QStringList& migrationV6();
const QStringList& migrationV7();
const QStringList& migrationV8();
const QStringList& migrationV9();
const QStringList& migrationV10();
const QStringList& migrationV11();
const QStringList& migrationV12();
const QStringList& migrationV13();
const QStringList& migrationV14();
const QStringList& migrationV15();
const QStringList& migrationV16();
const QStringList& migrationV17();
const QStringList& migrationV19();
const QStringList& migrationV20();
const QStringList& migrationV21();
const QStringList& migrationV22();
const QStringList& migrationV23();
