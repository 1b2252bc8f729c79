#include "Monetization/Analytics/InAppReviewManager.h"

#include "Kit/Events/ViewEvents.h"
#include "Scripts/CoreGameplay/Rating/AppRating.h"

void InAppReviewManager::OnCreate() { EventManager::OnLaunchRateApp += {this, &InAppReviewManager::LaunchInAppReview}; }

void InAppReviewManager::OnDestroy() {
    EventManager::OnLaunchRateApp -= {this, &InAppReviewManager::LaunchInAppReview};
}

void InAppReviewManager::LaunchInAppReview() {
    // The level's rate-us prompt hears the same rating and asks the store itself, with the store page to fall back
    // on: one rating asks for one review.
    if (AppRating::Instance()) return;
    Routines::Start(*this, LaunchingInAppReview());
}

Routine InAppReviewManager::LaunchingInAppReview() {
    // Each wait holds its own answer, so two quick requests each launch with their own flow.
    auto requested = std::make_shared<std::optional<ReviewService::ReviewErrorCode>>();
    auto info = std::make_shared<std::shared_ptr<ReviewService::ReviewInfo>>();
    ReviewService::RequestReviewFlow(*this, [requested, info](ReviewService::ReviewErrorCode code, auto flow) {
        *requested = code;
        *info = std::move(flow);
    });
    auto request = Until([requested] { return requested->has_value(); });
    co_await request;
    if (**requested != ReviewService::ReviewErrorCode::NoError) co_return;
    _playReviewInfo = *info;
    auto launched = std::make_shared<bool>(false);
    ReviewService::LaunchReviewFlow(*this, _playReviewInfo,
                                    [launched](ReviewService::ReviewErrorCode) { *launched = true; });
    auto launch = Until([launched] { return *launched; });
    co_await launch;
    _playReviewInfo.reset();
}
