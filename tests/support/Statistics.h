// Small figures over the samples that a benchmark takes.
#pragma once

#include <algorithm>
#include <vector>

namespace test {

/// The middle one of the samples, of which there must be at least one.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace test
