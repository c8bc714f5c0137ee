#pragma once

// The N : P2O5 : K2O proportion a formula should have, the smallest non-zero
// amount counting 1; (0, 0, 0) when there is nothing to proportion.
struct NpkProportion {
    double n = 0.0;
    double p = 0.0;
    double k = 0.0;
};
