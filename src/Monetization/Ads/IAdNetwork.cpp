/*
 * Doubles the wait between failed loads: 0 earlier failures give 2 s, 5 or more give 64 s.
 */
#include "Monetization/Ads/IAdNetwork.h"

#include <algorithm>
#include <cmath>

float IAdNetwork::RetryDelay(int failuresBefore) {
    constexpr int kLongestDoubling = 6;
    return std::pow(2.f, float(std::min(kLongestDoubling, failuresBefore + 1)));
}
