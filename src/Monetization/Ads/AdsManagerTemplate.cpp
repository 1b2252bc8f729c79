/*
 * Builds the advert facade on a root node with one child node per network, and hands both networks
 * to it while the tree is being made.
 */
#include "Monetization/Ads/AdsManagerTemplate.h"

#include "Monetization/Ads/AdmobAdNetwork.h"
#include "Monetization/Ads/AdsManager.h"
#include "Monetization/Ads/MaxAdNetwork.h"
#include "Monetization/Ads/TestAdvertScreen.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/AdvertSdkStandIn.h"

AdsManager& CreateAdsManager() {
    // Set before any network exists, so the screens are in place whenever one first needs them.
    AdvertSdkStandIn::SetScreens(&TestAdvertScreen::Shared());
    Node& root = SceneManager::Instantiate(
        [](Node& node) {
            auto& max = node.AddChild("MaxAdNetwork").Add<MaxAdNetwork>();
            auto& admob = node.AddChild("AdmobAdNetwork").Add<AdmobAdNetwork>();
            auto& ads = node.Add<AdsManager>();
            ads.adNetwork = &max;
            ads.admobAdNetwork = &admob;
        },
        nullptr, "AdsManager");
    return *root.Get<AdsManager>();
}
