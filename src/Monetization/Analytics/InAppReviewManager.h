#pragma once

#include <memory>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Services/ReviewService.h"

/// Asks the store for its in-app review when the player rates the game highly, without leaving the game. A store
/// that declines shows nothing, and nothing is retried.
class InAppReviewManager : public Component {
public:
    /// Starts one request and launch, unless a rate-us prompt stands to answer the rating itself.
    void LaunchInAppReview();
    /// The flow information of the request under way; empty once it has been launched.
    const std::shared_ptr<ReviewService::ReviewInfo>& PlayReviewInfo() const { return _playReviewInfo; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine LaunchingInAppReview();

    std::shared_ptr<ReviewService::ReviewInfo> _playReviewInfo;
};
