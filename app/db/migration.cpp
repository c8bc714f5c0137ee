/*
 * Maps schema versions to their statement lists and joins those lists for an upgrade or a fresh
 * install, always in ascending version order.
 */
#include "db/migration.h"

#include <QHash>

namespace Migration {

const QList<int>& versionsWithList()
{
    static const QList<int> versions{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23};
    return versions;
}

const QStringList& list(int version)
{
    static const QStringList none;
    switch (version) {
    case 2: return migrationV2();
    case 3: return migrationV3();
    case 4: return migrationV4();
    case 5: return migrationV5();
    case 6: return migrationV6();
    case 7: return migrationV7();
    case 8: return migrationV8();
    case 9: return migrationV9();
    case 10: return migrationV10();
    case 11: return migrationV11();
    case 12: return migrationV12();
    case 13: return migrationV13();
    case 14: return migrationV14();
    case 15: return migrationV15();
    case 16: return migrationV16();
    case 17: return migrationV17();
    case 19: return migrationV19();
    case 20: return migrationV20();
    case 21: return migrationV21();
    case 22: return migrationV22();
    case 23: return migrationV23();
    // Versions without a list, such as 1, 18 or 24, get one shared empty list.
    default: return none;
    }
}

QStringList version(int oldVersion, int newVersion)
{
    QStringList statements;
    // A same or lower target version yields an empty list.
    if (oldVersion >= newVersion)
        return statements;
    // The old version is exclusive and the new one inclusive: version(5, 8) joins lists 6, 7 and
    // 8, and version(17, 23) joins 19 to 23, since 18 has no list.
    for (int k : versionsWithList())
        if (oldVersion < k && k <= newVersion)
            statements += list(k);
    return statements;
}

QStringList newInstal()
{
    QStringList statements;
    for (int k : versionsWithList())
        statements += list(k);
    return statements;
}

} // namespace Migration
