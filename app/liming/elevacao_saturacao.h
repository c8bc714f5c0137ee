#pragma once

// The target shares of Ca, Mg and K in the CTC at pH 7 (%) of the base
// balance method. The page starts them at 55, 15 and 4.
class ElevacaoSaturacao {
public:
    double ca = 55;
    double mg = 15;
    double k = 4;

    bool operator==(const ElevacaoSaturacao&) const = default;
};
