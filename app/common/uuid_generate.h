#pragma once

#include <QString>

class UuidGenerate {
public:
    // A random version-4 UUID, 36 lower-case characters with hyphens, from a
    // cryptographically strong source.
    static QString newUuidV4();
};
