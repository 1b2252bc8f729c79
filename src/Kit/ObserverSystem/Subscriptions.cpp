#include "Kit/ObserverSystem/Subscriptions.h"

#include <algorithm>
#include <vector>

namespace {
// Made on first use, so that holders in any file may be built during static initialisation; the first holder
// finishes after it and so is destroyed before it, like every later one.
std::vector<const SubscriptionHolder*>& Holders() {
    static std::vector<const SubscriptionHolder*> holders;
    return holders;
}
}  // namespace

SubscriptionHolder::SubscriptionHolder() { Holders().push_back(this); }

SubscriptionHolder::~SubscriptionHolder() { std::erase(Holders(), this); }

namespace Subscriptions {

int Count() {
    int count = 0;
    for (auto* holder : Holders()) count += holder->LiveCount();
    return count;
}

int Stale() {
    int count = 0;
    for (auto* holder : Holders()) count += holder->StaleCount();
    return count;
}

}  // namespace Subscriptions
