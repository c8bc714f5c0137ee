#pragma once

#include "kit/tap_target.h"

#include <functional>

// A seeder's gear list in the form: the label (with the count of gears), a
// scrolling row of chips and a plus. A tap on the field or the plus runs
// onAdd; a tap on a chip runs onDelete with its count, at once.
class InputEngrenagem : public TapTarget {
    Q_OBJECT
public:
    InputEngrenagem(const QString& label, const QList<int>& dentes, bool motora, std::function<void(int)> onDelete,
                    std::function<void()> onAdd, QWidget* parent = nullptr);
};
