#pragma once

#include <QString>

// The picture of a crop: by the seeded crop's base code, else by its name.
class CulturaAssetHelper {
public:
    static QString path(const QString& baseCode, const QString& nome);
};
