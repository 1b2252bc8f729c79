#pragma once

#include <memory>
#include <string>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Services/ReviewService.h"

/// Decides when to ask the player for a rating, and asks the store for its review sheet once the player has rated
/// the game highly, with the store page of the game to fall back on.
///
/// The question is the rate-us view: it comes a moment after a level has loaded, from the remote start level on and
/// then whenever the view's own interval has passed, until the game has been rated. A high rating raises the hub's
/// OnLaunchRateApp; the review is requested here, once per rating, and the rating is remembered whatever the store
/// does, so the question never comes back.
class AppRating : public Component {
public:
    /// Real seconds from a level's load to the question: the board has settled by then.
    static constexpr float kPromptDelaySeconds = 1.5f;
    /// The store's page of an app, with the app's identifier as the query's value.
    static constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";

    /// The live prompt, or the first one found in the loaded scenes; nullptr when there is none.
    static AppRating* Instance();

    /// The player rated highly: starts the review, once, and remembers that the game has been rated.
    static void InAppRate();
    /// Starts the review when the device has the store's services; with none, nothing happens.
    void RateAndReview();
    /// Requests a review flow and launches it, opening the store page instead when either fails.
    Routine LaunchReview();
    /// Opens the game's page in the store.
    static void DirectlyOpen();

    /// The review ticket between a granted request and the end of its launch.
    const std::shared_ptr<ReviewService::ReviewInfo>& PlayReviewInfo() const { return _playReviewInfo; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLevelLoaded();
    void CheckPrompt();

    std::shared_ptr<ReviewService::ReviewInfo> _playReviewInfo;
};
