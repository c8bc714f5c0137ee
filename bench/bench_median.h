#pragma once

#include <algorithm>
#include <vector>

// The middle of a benchmark's runs (the mean of the two middle ones for an even
// count); none for no runs.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}
