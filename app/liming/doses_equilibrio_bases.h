#pragma once

// The three doses of the base balance method, kg/ha of each product.
class DosesEquilibrioBases {
public:
    double calcitico = 0;
    double dolomitico = 0;
    double potassio = 0;

    bool operator==(const DosesEquilibrioBases&) const = default;
};
