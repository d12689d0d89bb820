#pragma once

#include <algorithm>
#include <vector>

namespace varnhold::bench {

// The middle sample (the mean of the two middle ones for an even count); 0 for none.
inline double Median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    const auto middle = samples.begin() + samples.size() / 2;
    std::nth_element(samples.begin(), middle, samples.end());
    if (samples.size() % 2)
        return *middle;
    return (*middle + *std::max_element(samples.begin(), middle)) / 2;
}

} // namespace varnhold::bench
