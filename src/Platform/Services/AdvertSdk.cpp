#include "Platform/Services/AdvertSdk.h"

#include <map>

#include "Platform/Services/AdvertSdkStandIn.h"

namespace {
std::map<std::string, std::unique_ptr<AdvertSdk>, std::less<>>& Sdks() {
    static std::map<std::string, std::unique_ptr<AdvertSdk>, std::less<>> sdks;
    return sdks;
}
}  // namespace

AdvertSdk& AdvertSdk::For(std::string_view network) {
    auto& sdks = Sdks();
    auto found = sdks.find(network);
    if (found == sdks.end())
        found = sdks.emplace(std::string(network), std::make_unique<AdvertSdkStandIn>(std::string(network))).first;
    return *found->second;
}

// Replacing or erasing destroys the earlier SDK, so a reference from For holds only until the next
// Set for that network.
void AdvertSdk::Set(std::string_view network, std::unique_ptr<AdvertSdk> sdk) {
    if (sdk)
        Sdks()[std::string(network)] = std::move(sdk);
    else if (auto found = Sdks().find(network); found != Sdks().end())
        Sdks().erase(found);
}

std::string_view FormatKey(AdvertSdk::Format format) {
    // Indexed by the enum's value, so the order must follow Format.
    constexpr std::string_view kKeys[] = {"banner", "mediumRectangle", "interstitial", "rewarded", "appOpen"};
    return kKeys[int(format)];
}
