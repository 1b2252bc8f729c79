#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/UIEvent.h"

class Button;
class Text;
class UIRect;
class UserResourcesObserver;
class Vector2Variable;

/// The coin counter: shows the player's coins, gives its panel a punch when they change, opens the shop from its
/// plus button, and is where the coins of a claimed reward fly to.
///
/// A claim goes to one counter only, the last made of those on screen that take collections; the coins fly to its
/// icon. With no such counter on screen the claim is credited at once, without a show, so it is never lost.
class CoinContainerUI : public Component {
public:
    static constexpr float kPunchScale = 1.2f;
    static constexpr float kPunchSeconds = 0.1f;

    /// A claim of `amount` coins that should fly to `position` (canvas units from the canvas's centre).
    static inline Event<Vec3, int> collectCoinEvent;
    /// The plus button was pressed: the shop should open.
    static inline Event<> goToIAPShopEvent;

    /// The counter's panel, punched on each change.
    Handle<UIRect> container;
    /// The coin icon, where claimed coins fly to.
    Handle<UIRect> iconRT;
    /// The canvas measures; the counter places its coins without them.
    Vector2Variable* canvasSize = nullptr;
    Vector2Variable* canvasScale = nullptr;
    Handle<Text> coinText;
    Handle<Button> addButton;
    /// The player's resources; the game's one holder when left unset.
    UserResourcesObserver* userResourcesObserver = nullptr;
    /// This counter lets claims go by, to another counter or straight to the player.
    bool isPreventCollectCoin = false;

    /// Flies a claim of `value` coins to this counter's icon; false (nothing done) when the counter is hidden or
    /// lets claims go by.
    bool CollectCoin(int value);
    /// Shows a coin balance (cut to whole coins) and punches the panel, unless a punch is running.
    void UpdateCoinText(float value);
    /// Shows the coins of the record in hand, as a level starts.
    void OnLevelStarted();
    /// Asks for the shop.
    void ShowIAPShop();

    bool IsInTransition() const { return _isInTransition; }
    /// Where claimed coins fly to: the icon's centre in canvas units from the centre of its canvas.
    Vec3 IconPosition() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// Hands a claim heard from the hub to the one counter that should take it, or credits it at once.
    void OnCoinsClaimed(int value);
    bool TakesCollections() const;
    UserResourcesObserver& Resources() const;
    void SetText(float value);

    std::vector<TweenHandle> _tweens;
    bool _isInTransition = false;
    ListenerId _addClick = 0;
};
