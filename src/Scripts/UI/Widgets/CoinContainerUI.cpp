/*
 * Keeps a coin label in step with the balance and makes sure one counter alone answers each coin
 * claim. Counters join a shared list and subscribe on creation; all of them hear a claim, but only
 * the elected one acts, passing it on through collectCoinEvent or settling a CoinGrant itself.
 * Balance updates arrive through two separate events, which rewrite the label and start the punch.
 * OnDestroy has to undo both the listing and the subscriptions, since both refer to this object.
 */
#include "Scripts/UI/Widgets/CoinContainerUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/UserResourcesManager.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Route/Popups/ResourceEarnPopup.h"
#include "Scripts/UI/Widgets/CoinGrant.h"
#include "Scripts/UI/Widgets/RewardCollectingUI.h"
#include "Scripts/Utility/CommonUtil.h"

namespace {
using Self = CoinContainerUI;

/// Every counter in the order they were made.
std::vector<CoinContainerUI*>& Made() {
    static std::vector<CoinContainerUI*> made;
    return made;
}
}  // namespace

void CoinContainerUI::OnCreate() {
    // Listed before subscribing, because OnCoinsClaimed reads made.front(), which needs a list
    // that is not empty.
    Made().push_back(this);
    LevelLoader::startLevelEvent += {this, &Self::OnLevelStarted};
    UserResourcesManager::updateCoinTextEvent += {this, &Self::UpdateCoinText};
    EventManager::OnUpdateCoinTextEvent += {this, &Self::UpdateCoinText};
    EventManager::OnCollectCoins += {this, &Self::OnCoinsClaimed};
    ResourceEarnPopup::collectCoinEvent += {this, &Self::OnCoinsClaimed};
    if (addButton) _addClick = addButton->onClick.AddListener(*this, [this] { ShowIAPShop(); });
    Resources().Load();
    SetText(Resources().UserResources().CoinQuantity());
}

void CoinContainerUI::OnEnable() {
    Resources().Load();
    UpdateCoinText(Resources().UserResources().CoinQuantity());
}

void CoinContainerUI::OnDestroy() {
    std::erase(Made(), this);
    LevelLoader::startLevelEvent -= {this, &Self::OnLevelStarted};
    UserResourcesManager::updateCoinTextEvent -= {this, &Self::UpdateCoinText};
    EventManager::OnUpdateCoinTextEvent -= {this, &Self::UpdateCoinText};
    EventManager::OnCollectCoins -= {this, &Self::OnCoinsClaimed};
    ResourceEarnPopup::collectCoinEvent -= {this, &Self::OnCoinsClaimed};
    if (addButton) addButton->onClick.RemoveListener(_addClick);
    CommonUtil::StopAllTweens(_tweens);
}

bool CoinContainerUI::TakesCollections() const { return !isPreventCollectCoin && node().ActiveInHierarchy(); }

void CoinContainerUI::OnCoinsClaimed(int value) {
    // Every counter hears the claim; the last made of those that take it flies it, and when none does, the first
    // counter alone pays it, so that a claim is neither doubled nor dropped.
    auto& made = Made();
    // With counters A, B and C made in that order and C hidden, the search from the back passes C
    // and picks B, so A and C do nothing. Each counter works out the same answer on its own,
    // without any shared mark on the claim.
    const auto taker = std::find_if(made.rbegin(), made.rend(), [](Self* c) { return c->TakesCollections(); });
    if (taker != made.rend()) {
        if (*taker == this) CollectCoin(value);
    } else if (made.front() == this) {
        // The first counter pays here even though it is hidden or lets claims go by itself; being
        // first is what keeps the payment single.
        CoinGrant(value, 1).Settle();
    }
}

bool CoinContainerUI::CollectCoin(int value) {
    if (!TakesCollections()) return false;
    if (!RewardCollectingUI::AnyExists()) {
        CoinGrant(value, 1).Settle();  // nothing to fly the coins: they are paid at once
        return true;
    }
    collectCoinEvent.Invoke(IconPosition(), value);
    return true;
}

Vec3 CoinContainerUI::IconPosition() const {
    const UIRect* icon = iconRT ? iconRT.Get() : container.Get();
    if (!icon) return Vec3(0);
    Canvas* canvas = Canvas::Of(icon->node());
    if (!canvas) return Vec3(0);
    // The fly-in's coins live in a layer that fills the canvas, centred on it.
    const Node& root = canvas->node();
    Vec3 local = root.InverseTransformPoint(icon->node().Position());
    // The inverse transform measures from the root's own origin, so the rect's centre is taken
    // off: an icon at x 700 in a rect centred at 540 ends up at 160.
    if (const auto* rect = root.Get<UIRect>()) local -= Vec3(rect->GetRect().Center(), 0);
    return {local.x, local.y, 0};
}

void CoinContainerUI::UpdateCoinText(float value) {
    SetText(value);
    // The label is already up to date here; only a second punch is skipped, since two yoyo scales
    // on one panel would fight over its size.
    if (_isInTransition || !container) return;
    _isInTransition = true;
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
    _tweens.push_back(
        Tween::Scale(container->node(), kPunchScale, kPunchSeconds).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
            _isInTransition = false;
        }));
}

void CoinContainerUI::OnLevelStarted() { SetText(Resources().UserResources().CoinQuantity()); }

void CoinContainerUI::ShowIAPShop() { goToIAPShopEvent.Invoke(); }

void CoinContainerUI::SetText(float value) {
    if (coinText) coinText->SetText(fmt::format("{}", int(std::trunc(value))));
}

UserResourcesObserver& CoinContainerUI::Resources() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}
