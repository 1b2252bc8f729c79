#pragma once

#include <string>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;
class ConfettiBurst;
class IntVariable;
class LevelBoosterObserver;
class LevelDataContainer;
class Text;
class UIRect;
class UserResourcesObserver;

/// The older screens' level-complete popup: it opens itself on the win, counts the level's coins up, and half a
/// second after the win reports it and moves the player on to the next level, whatever the player does. Its
/// continue button does nothing; home leaves for the menu scene.
///
/// It advances the level on its own, as the kit's level-complete view does: a scene holds one of the two, never both.
class WinPopup : public BasePopup {
public:
    /// The coins a won level pays, counted up on the popup.
    static constexpr int kCoins = 10;
    /// How long after the win the level counter moves on (real time).
    static constexpr float kAdvanceSeconds = 0.5f;
    /// After the interstitial that nothing shows, the popup goes this long later.
    static constexpr float kHideAfterAdvertSeconds = 1;

    Handle<Button> continueButton;
    Handle<Button> returnHomeButton;
    /// Where the coins stand; nothing here moves it.
    Handle<UIRect> coinContainer;
    Handle<Text> coinText;
    /// The title; its layout translates it.
    Handle<Text> localizedLevelCompleted;
    Handle<ConfettiBurst> fireworkFx;
    /// The shared records unless a builder sets others. The coins reach the player's record through the coin
    /// ledger, which holds the shared one.
    IntVariable* currentLevel = nullptr;
    UserResourcesObserver* userResourcesObserver = nullptr;
    LevelBoosterObserver* levelBoosterObserver = nullptr;
    LevelDataContainer* levelDataContainer = nullptr;
    /// Seconds of the coin count, and of the continue button's scale-in after it.
    float timeCollectCoin = 1;
    /// The scene that home loads.
    std::string menuScene{GameConstants::MENU_SCENE};

    // Events without a listener; only goLevelEvent has a raiser, the interstitial's end that nothing calls.
    static inline Event<int> goLevelEvent;
    static inline Event<> nextLevelEvent;
    static inline Event<Vec3, int> collectCoinEvent;

    /// The level is won: the popup opens and the coins and the level's advance follow.
    void OnLevelWinAsync();
    /// Counts `numCoin` coins up on the popup, pays them and brings the continue button in.
    void CollectCoin(int numCoin);
    /// The first win of this level number is reported once; every win is reported.
    void TrackLevelWin();
    void Continue() {}
    void ReturnHome();
    void OnInterstitialAdCompleted();
    void SetLevelCompletedText() {}

    bool IsAdvancePending() const { return _advancePending; }

protected:
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;

private:
    Routine AdvanceAfterWin();
    void AdvanceLevel();
    IntVariable& Level() const;

    RoutineId _win;
    bool _advancePending = false;
};
