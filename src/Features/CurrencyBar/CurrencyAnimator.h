#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Features/CurrencyBar/CurrencyAnimationController.h"
#include "Features/CurrencyBar/CurrencyType.h"
#include "Features/Lives/TimeBasedLivesController.h"
#include "Kit/Currency/Currency.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/TweenHandle.h"

class Button;
class Text;
class UserResourcesObserver;

/// The currency bar over the menu and the level (the player's coins, and the lives with their free-life or
/// infinite-lives countdown, an add-lives button and a shop button), and the reward animations that every grant
/// and spend plays: coins and hearts flying into the bar, a floating amount that counts the coin counter, and a
/// reward card. One per run, in the menu scene; the static operations reach it.
///
/// Grants animate first and change the stores later: the floating amount reads the saved coins 0.75 s after it
/// starts, so callers change them after that moment through CoinLedger (grants 1.25 s, spends 2 s after the call),
/// and the count runs from the old balance to the new one. Every timing is in real seconds.
class CurrencyAnimator : public Component {
public:
    // Timings, in real seconds.
    static constexpr float kTextReadDelay = 0.75f;  // the floating amount reads the coins and appears
    static constexpr float kCountSeconds = 1.5f;
    static constexpr float kTextMoveSeconds = 0.75f;
    static constexpr float kTextRiseDelay = 0.5f;
    static constexpr float kTextRiseSeconds = 0.75f;
    static constexpr float kFadeSeconds = 1.f;
    static constexpr float kTextLife = 3.f;
    static constexpr float kCardMoveSeconds = 0.5f;
    static constexpr float kCardGrowSeconds = 0.75f;
    static constexpr float kCardRiseDelay = 1.f;
    static constexpr float kCardLife = 3.f;
    static constexpr float kVfxLife = 2.5f;
    static constexpr float kOverlayOffDelay = 0.15f;
    static constexpr float kShopCheckDelay = 0.1f;
    // Measures, in canvas units.
    static constexpr float kTextRise = 200;
    static constexpr float kCardRise = 300;
    static constexpr float kCardScale = 1.5f;
    static constexpr float kTargetJitter = 24;
    // How many icons fly: coins 5 or 6, hearts 4 to 6 when no count is given.
    static constexpr int kMinCoins = 5, kMaxCoins = 6, kMinHearts = 4, kMaxHearts = 6;

    /// The landing points inside the shop, for grants made while it is open.
    static inline Handle<Node> coinTargetPosShopRef;
    static inline Handle<Node> heartTargetPosShopRef;

    /// The bar, or nullptr when the menu scene has none.
    static CurrencyAnimator* Instance();

    /// Flies coins from the middle of the screen to `coinTargetPoint` (window pixels); the zero vector means the
    /// bar's coin counter. The bar refreshes its coins when the last has landed.
    static void CoinAnimation(Vec3 coinTargetPoint);
    /// Flies hearts likewise to `heartTargetPoint` or the bar's lives; a count of 0 or less flies 4 to 6.
    static void HeartAnimation(Vec3 heartTargetPoint, int numberOfHearts);
    /// Shows "+amount" (or the negative amount) floating up and counts the coin counter from the saved coins to
    /// that plus `amount`, both from 0.75 s after the call.
    static void TextAnimation(int amount);
    /// Shows a reward card with the icon and "+amount".
    static void GenericRewardAnimation(int amount, std::string icon);
    /// Shows a reward card with the icon and the text (empty: none).
    static void GenericRewardAnimation(std::string amount, std::string icon);

    // Set by the layout.
    UserResourcesObserver* userResourcesObserver = nullptr;
    Handle<Text> txtCoins, txtLives, txtLivesTimer;
    Handle<Button> btnAddLives, btnOpenShop;
    Handle<Node> imgInfiniteLives;
    Template animSpawnVfx, animTargetVfx;
    Handle<Node> animFrom;
    Template coinModel, heartModel;
    Handle<Node> coinTargetPoint, heartTargetPoint;
    Handle<Node> coinTargetPosShop, heartTargetPosShop;
    Handle<Node> animContainer;
    Handle<Node> animOverlay;
    Template genericReward, rewardAmount;
    std::vector<CurrencyType> currencyTypes;
    /// Gates SetLivesTimerText, which nothing calls.
    bool allowed = false;

    /// Shows a currency's amount again: the coins, or the lives for any other.
    void UpdateCurrency(Currency currency);
    /// Shows the lives: the infinite badge and its countdown, or the count with "MAX" or the free-life countdown.
    /// Only one countdown ever runs: each refresh replaces the one before.
    void UpdateLivesView();

    void ShowCurrency(Currency currency);
    void HideCurrency(Currency currency);
    void ShowCurrencies();
    /// Remembers each entry's visibility and hides it.
    void HideCurrencies();
    /// Puts each entry back as HideCurrencies found it.
    void CurrenciesLastState();

    /// Writes the countdown text while `allowed`; nothing calls it.
    void SetLivesTimerText(std::string text);
    /// Switches the input blocker.
    void EnableOverlay(bool enable);
    /// Shows the shop button only over a level (more than one scene loaded).
    void CheckShopButton();
    /// Repeats the shop-button check when the active scene changes.
    void HandleActiveSceneChanged() { CheckShopButton(); }

    /// Whether a lives countdown is running now.
    bool IsCountdownRunning() const { return Routines::IsRunning(_countdown); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayCoinAnimation(Vec3 target);
    void PlayHeartAnimation(Vec3 target, int count);
    void PlayTextAnimation(int amount);
    void PlayGenericReward(std::string text, std::string icon);
    void AnimationComplete(Currency currency);
    void SpawnVfx(const Template& vfx, Vec3 position);
    void DestroyAfter(Node& node, float seconds);
    void ShowCoinCount(float coins);
    void StopCountdown();
    Routine FreeLivesCountdown();
    Routine InfiniteLivesCountdown();
    /// Adds the lives the clock has brought and saves them; answers how many.
    int RefillFreeLives();
    void SetEntries(Currency* only, bool visible);
    UserResourcesObserver& Resources() const;

    std::unique_ptr<TimeBasedLivesController> _tlc_free_lives;
    std::unique_ptr<TimeBasedLivesController> _tlc_infinite_lives;
    std::unique_ptr<CurrencyAnimationController> coinAnimCtrlr;
    std::unique_ptr<CurrencyAnimationController> heartAnimCtrlr;
    RoutineId _countdown;
    TweenHandle _coinCount;
    int _overlayUsers = 0;
    int _sceneCount = -1;
};
