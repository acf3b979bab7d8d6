#pragma once

// The figures the benchmarks print of their runs.
#include <algorithm>
#include <vector>

// The median of `values`: the upper of the two middle ones when their number is even; -1
// (nothing measured) when there are none.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}
