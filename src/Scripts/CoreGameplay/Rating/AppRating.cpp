/*
 * Waits for a level to load, then decides from saved progress and remote settings whether to show
 * the rate-us view. A launch request from the hub goes through the static InAppRate to the live
 * component, which runs the store's review as a routine. The saved rated flag closes both paths
 * once it is set.
 */
#include "Scripts/CoreGameplay/Rating/AppRating.h"

#include <algorithm>

#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {
Handle<AppRating> instance;
}  // namespace

AppRating* AppRating::Instance() {
    // Scenes are searched only while no live instance is known. The break leaves just the loop
    // over roots; the outer condition then ends the loop over scenes.
    if (!instance)
        for (int i = 0; i < SceneManager::Count() && !instance; ++i)
            for (const auto& root : SceneManager::At(i).Roots())
                if (auto* found = root->GetInChildren<AppRating>()) {
                    instance = found;
                    break;
                }
    return instance.Get();
}

void AppRating::OnCreate() { instance = this; }

void AppRating::OnEnable() {
    EventManager::OnLevelLoaded += {this, &AppRating::OnLevelLoaded};
    // A lambda cannot be named again for removal, so it is registered under the key "rate", which
    // OnDisable must repeat exactly.
    EventManager::OnLaunchRateApp += {this, "rate", [] { InAppRate(); }};
}

void AppRating::OnDisable() {
    EventManager::OnLevelLoaded -= {this, &AppRating::OnLevelLoaded};
    EventManager::OnLaunchRateApp -= HandlerKey(this, "rate");
}

void AppRating::OnDestroy() {
    // Another instance may have registered since; only the current one clears the handle.
    if (instance.Get() == this) instance = nullptr;
}

void AppRating::OnLevelLoaded() {
    Tween::DelayedCall(
        *this, kPromptDelaySeconds, [this] { CheckPrompt(); }, true);
}

void AppRating::CheckPrompt() {
    if (GlobalPrefs::GameRated() > 0) return;
    // The larger limit counts: with a start level of 10 and a last rate-us level of 25, level 20
    // stays quiet and level 25 asks.
    if (UserData::CurrentLevel() < std::max(RemoteConfig::rateUsStartLevel, GlobalPrefs::LastRateUsLevel())) return;
    EventManager::DoFireShowViewEvent({Views::RateUs});
}

void AppRating::InAppRate() {
    if (GlobalPrefs::GameRated() > 0) return;
    if (AppRating* rating = Instance()) rating->RateAndReview();
    // Set even when no instance was found or the store's services are absent.
    GlobalPrefs::SetGameRated(1);
}

void AppRating::RateAndReview() {
    if (!ReviewService::StoreServicesAvailable()) return;
    Routines::Start(*this, LaunchReview());
}

Routine AppRating::LaunchReview() {
    if (!_playReviewInfo) {
        // The callback shares ownership of both results, so they stay valid even if it outlives
        // this routine. A separate answered flag lets a refusal end the wait too, leaving granted
        // empty.
        auto answered = std::make_shared<bool>(false);
        auto granted = std::make_shared<std::shared_ptr<ReviewService::ReviewInfo>>();
        ReviewService::RequestReviewFlow(*this, [answered, granted](ReviewService::ReviewErrorCode code, auto info) {
            if (code == ReviewService::ReviewErrorCode::NoError) *granted = std::move(info);
            *answered = true;
        });
        auto request = Until([answered] { return *answered; });
        co_await request;
        if (!*granted) {
            DirectlyOpen();
            co_return;
        }
        _playReviewInfo = *granted;
    }
    auto launched = std::make_shared<std::optional<ReviewService::ReviewErrorCode>>();
    ReviewService::LaunchReviewFlow(*this, _playReviewInfo,
                                    [launched](ReviewService::ReviewErrorCode code) { *launched = code; });
    auto launch = Until([launched] { return launched->has_value(); });
    co_await launch;
    // The ticket serves one launch; dropping it whatever the outcome makes a later call request a
    // new one.
    _playReviewInfo.reset();
    if (**launched != ReviewService::ReviewErrorCode::NoError) DirectlyOpen();
}

void AppRating::DirectlyOpen() { Device::OpenUrl(std::string(kStorePage) + Device::AppIdentifier()); }
