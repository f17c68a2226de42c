#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The figure a benchmark reports of its repetitions: the middle one, which a run disturbed by the rest of
// the machine moves neither way, where the fastest would flatter.
namespace Bench {

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

} // namespace Bench
