#pragma once

#include <QStringList>

// Constant crop data used outside the crop table.
class Cultura {
public:
    // The crops of the liming by aluminium supply: "name;max Al saturation %;
    // Ca+Mg requirement cmolc/dm³;fourth number", in display order. A saved
    // liming stores the whole text.
    static const QStringList& listCalagemSuprimento();
};
