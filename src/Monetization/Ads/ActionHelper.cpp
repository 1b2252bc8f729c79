/*
 * Waits, then calls; by-value parameters keep the action alive meanwhile.
 */
#include "Monetization/Ads/ActionHelper.h"

Routine ActionHelper::StartAction(std::function<void()> action, float delay) {
    auto wait = Seconds(delay);
    co_await wait;
    if (action) action();
}
