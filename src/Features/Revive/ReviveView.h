#pragma once

#include <any>
#include <vector>

#include "Features/Revive/ReviveViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Core/Math.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/Data/FailState.h"

/// What a lost level shows (the lose state opens it with the cause as its model): continue the level for coins, at
/// a price that grows with each revive taken in the level, or for a rewarded advert; coins for an advert; a carousel
/// of offers. Declining turns it into the fail panel, from which the player continues after all, replays the level
/// or goes home, warned first about losing a heart and then the win streak. A revive puts the level back into play
/// through the revive event of the cause; a loss itself costs no life.
///
/// The coins of a paid revive go through the coin ledger: the price must be affordable with the pending spends
/// counted, and the coins leave 2 s after the tap, once the counter has shown the old balance.
class ReviveView : public BaseUIViewController<ReviveViewRefs> {
public:
    /// Seconds during which a second tap on a paid continue is ignored.
    static constexpr float kContinueGuardSeconds = 2;
    /// Seconds after an advert's reward before the shop's coin counter hears of the coins.
    static constexpr float kShopCoinTextSeconds = 0.5f;
    static constexpr const char* kAdvertPlacement = "rv_add_time";

    // The carousel's timings; a view template may set others.
    int totalItems = 2;
    float delayBetweenScrolls = 3;
    float scrollDuration = 0.5f;
    float restartDelayAfterUserScroll = 3;

    /// Opens the view; with a FailState model it sets itself up for that loss, with none it only shows.
    void Show(const std::any& model) override;

    /// Continues the level for coins; opens the shop when the price cannot be paid.
    void ReviveByCoins();
    /// The fail panel's continue for coins: the same revive, reported as a continue after declining.
    void OnClickFailContinue();
    /// Continues the level for a rewarded advert.
    void ReviveByAds();
    /// Grants the advert coins for a rewarded advert.
    void GetCoinsWithAds();
    /// The revive panel's close: the fail panel, or straight on when nothing is at stake.
    void CloseView();
    /// Switches to the fail panel with the warning that applies.
    void ShowLevelFailView();
    /// The heart warning's replay: on to the streak warning once when a streak is at stake, else replay.
    void OnLivesCloseClicked();
    /// The streak warning's replay: replays, or shows the streak warning first when it has not been shown.
    void TryReplay();
    /// Replays the level in place below the menu start level, or goes home; the loadout view when it runs.
    void Replay();
    /// After a declined revive with infinite lives and nothing at stake.
    void HandlePostReviveFlow();
    /// Restarts the level in place and closes the view.
    void ActualReplay();
    /// Leaves the level for the game menu.
    void GoToHome();

    /// Whether the revive panel's close skips the fail panel: infinite lives run and no streak is at stake.
    bool SkipsFailPanel() const { return isInfinityLives && !hasStreak; }

    FailState CurrentFailState() const { return currentFailState; }
    int ReviveCost() const { return reviveCost; }
    bool IsCarouselRunning() const { return scrollSequence.IsAlive(); }
    bool IsUserScrolling() const { return userScrolling; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void SetUp(FailState failState);
    /// Shows the view without a model, as the lost level's own fail sound and booster choice would.
    void ShowWithoutModel(GameEnum::BoosterType boosterOnRevive);
    void ReviveByCause();
    /// The shared paid continue; false when the tap was ignored or the shop was opened instead.
    bool PayAndRevive(const char* timeName, const char* bombName, const char* gateName);
    void ShowStreakWarning();
    void ShowHeartWarning(bool shown);
    void StartCarousel();
    /// Places the shown offers side by side and sizes the carousel to them.
    void LayOutOffers();
    void StopCarousel();
    void HandleScrollValueChange(Vec2 position);
    void OnUserDragged();
    bool IsInShowTransition() const;

    FailState currentFailState = FailState::TimeEnded;
    bool isInfinityLives = false;
    bool hasStreak = false;
    int reviveCost = 0;
    bool hasShownStreakDialogue = false;
    bool gateSwitched = false;
    bool userScrolling = false;
    float userScrollTimer = 0;
    Sequence scrollSequence;
};
