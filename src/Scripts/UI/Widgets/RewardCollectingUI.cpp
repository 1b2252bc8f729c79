/*
 * Pays out a coin claim as a burst of pooled coins that fly to a target. Requests from two events
 * reach every fly-in, and Leads picks the one that acts; Collect then makes a grant, Burst
 * scatters the coins and hands each a share, Launch sends them off after a delay, and Land credits
 * one piece per share. The lists for coins, carried grants and claim numbers share one index, so
 * they must keep the same length.
 */
#include "Scripts/UI/Widgets/RewardCollectingUI.h"

#include <algorithm>

#include "Kit/Events/CurrencyEvents.h"
#include "Platform/Core/Random.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Widgets/CoinContainerUI.h"
#include "Scripts/UI/Widgets/CoinGrant.h"
#include "Scripts/Utility/CommonUtil.h"

namespace {
using Self = RewardCollectingUI;

/// Every fly-in in the order they were made.
std::vector<RewardCollectingUI*>& Made() {
    static std::vector<RewardCollectingUI*> made;
    return made;
}

float CoinSeconds() { return Random::Range(Self::kMinCoinSeconds, Self::kMaxCoinSeconds); }
}  // namespace

bool RewardCollectingUI::AnyExists() { return !Made().empty(); }

void RewardCollectingUI::OnCreate() {
    Made().push_back(this);
    CoinContainerUI::collectCoinEvent += {this, &Self::OnCollectRequested};
    EventManager::OnCollectCoinEvent += {this, &Self::OnCollectRequested};
    Node* parent = container ? container.Get() : &node();
    // Without a prefab the pool stays empty, and Collect then credits the whole claim at once.
    for (int i = 0; i < poolSize && coinPrefab; ++i) {
        Node& coin = SceneManager::Instantiate(coinPrefab, parent, "Coin");
        UIRect* rect = coin.Get<UIRect>();
        if (!rect) rect = &coin.Add<UIRect>();
        coin.SetActive(false);
        _rewards.push_back(rect);
    }
    _carried.resize(_rewards.size());
    // Zero means no claim yet, as Burst numbers its claims from 1.
    _claimOf.assign(_rewards.size(), 0);
}

void RewardCollectingUI::OnDestroy() {
    CoinContainerUI::collectCoinEvent -= {this, &Self::OnCollectRequested};
    EventManager::OnCollectCoinEvent -= {this, &Self::OnCollectRequested};
    std::erase(Made(), this);
    // The tween callbacks use this object, so they are stopped before it goes; the loop below then
    // pays what they would have paid.
    CommonUtil::StopAllTweens(_tweens);
    // Coins still in the air when the fly-in goes pay what they carry now rather than never.
    for (auto& carried : _carried)
        for (auto& grant : carried) grant->Settle();
}

bool RewardCollectingUI::Leads() const {
    auto& made = Made();
    const auto onScreen =
        std::find_if(made.rbegin(), made.rend(), [](RewardCollectingUI* f) { return f->node().ActiveInHierarchy(); });
    if (onScreen != made.rend()) return *onScreen == this;
    // With all of them hidden the oldest leads, so a claim still has exactly one payer.
    return !made.empty() && made.front() == this;
}

void RewardCollectingUI::OnCollectRequested(Vec3 position, int totalValue) {
    if (!Leads()) return;
    if (node().ActiveInHierarchy()) {
        Collect(position, totalValue);
    } else {
        CoinGrant(totalValue, 1).Settle();  // no fly-in on screen: the claim is paid without a show
    }
}

void RewardCollectingUI::Collect(Vec3 position, int totalValue) {
    // One piece per pooled coin: 25 coins over a pool of 10 make the first five landings pay 3
    // each and the other five 2 each. The grant is shared because the coins land at different
    // times.
    auto grant = std::make_shared<CoinGrant>(totalValue, int(_rewards.size()));
    if (_rewards.empty()) {
        grant->Settle();
        return;
    }
    Burst(position, grant);
}

// Coins taken over by a show burst keep the shares of earlier claims and still pay those on
// landing.
void RewardCollectingUI::Collect(Vec3 position) { Burst(position, nullptr); }

void RewardCollectingUI::Burst(Vec3 position, const std::shared_ptr<CoinGrant>& grant) {
    PruneTweens();
    const int claim = ++_claims;
    for (size_t i = 0; i < _rewards.size(); ++i) {
        UIRect* rect = _rewards[i].Get();
        if (!rect) continue;
        Node& coin = rect->node();
        Tween::Kill(coin);  // a coin caught mid-flight starts over, still carrying what it held
        coin.SetActive(true);
        coin.SetLocalPosition({float(Random::Range(-kBurstSpread, kBurstSpread - 1)),
                               float(Random::Range(-kBurstSpread, kBurstSpread - 1)), 0});
        coin.SetLocalScale(0);
        _tweens.push_back(Tween::Scale(coin, 1.f, CoinSeconds()));
        if (grant) _carried[i].push_back(grant);
        _claimOf[i] = claim;
    }
    // The delay outlasts the longest growth of 0.6 seconds, so each coin reaches full size before
    // it leaves. It belongs to the fly-in, not to a coin, so killing a coin's tweens does not
    // cancel it: if claim 2 comes 0.3 seconds after claim 1, the first launch finds the coins
    // marked 2 and leaves them for the second.
    _tweens.push_back(Tween::DelayedCall(
        *this, kLaunchDelaySeconds, [this, claim, position] { Launch(claim, position); }, true));
}

void RewardCollectingUI::Launch(int claim, Vec3 position) {
    for (size_t i = 0; i < _rewards.size(); ++i) {
        // A coin that a later claim took over flies with that claim, carrying this one's share too.
        if (_claimOf[i] != claim || !_rewards[i]) continue;
        const int coin = int(i);
        _tweens.push_back(Tween::LocalPosition(_rewards[i]->node(), position, CoinSeconds()).OnComplete([this, coin] {
            Land(coin);
        }));
    }
}

void RewardCollectingUI::Land(int coin) {
    // Each grant pays one piece here, so a coin caught by two claims credits both; the list is
    // then cleared so that the next flight cannot pay them again.
    for (auto& grant : _carried[coin]) grant->CreditPiece();
    _carried[coin].clear();
    if (_rewards[coin]) _rewards[coin]->node().SetActive(false);
}

void RewardCollectingUI::PruneTweens() {
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
}
