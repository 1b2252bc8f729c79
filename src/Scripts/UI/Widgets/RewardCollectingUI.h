#pragma once

#include <memory>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/TweenHandle.h"

class CoinGrant;
class UIRect;

/// The coins that burst out over the screen when a reward is claimed and fly into the coin counter, each paying its
/// share of the reward as it lands.
///
/// Only one fly-in takes a claim: the last made of those on screen; with none on screen, the first one credits the
/// claim at once. A coin caught by a second claim before it landed carries both shares, and whatever is still in
/// the air when the fly-in goes is credited then, so every claim is paid exactly once.
class RewardCollectingUI : public Component {
public:
    static constexpr float kLaunchDelaySeconds = 0.62f;
    static constexpr float kMinCoinSeconds = 0.2f;
    static constexpr float kMaxCoinSeconds = 0.6f;
    /// Coins burst out to whole positions up to this far from the centre, either way, on each axis.
    static constexpr int kBurstSpread = 150;

    /// Raised for every part of a claim as it is paid, with its number of coins: the scene's resources manager
    /// banks it (see CoinGrant::Credit).
    static inline Event<float> addCoinEvent;

    /// One flying coin.
    Template coinPrefab;
    /// Where the coins fly, in whose space the target positions are given.
    Handle<Node> container;
    /// How many coins fly for each claim.
    int poolSize = 10;

    /// Bursts the coins out and flies them to `position` (in the container's space), crediting `totalValue` coins
    /// as they land.
    void Collect(Vec3 position, int totalValue);
    /// Bursts the coins out and flies them to `position` for show, crediting nothing.
    void Collect(Vec3 position);

    /// The pooled coins, made when the fly-in is created.
    const std::vector<Handle<UIRect>>& Rewards() const { return _rewards; }
    /// Whether any fly-in exists to take a claim.
    static bool AnyExists();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Hands a claim raised by a counter or by the hub to the one fly-in that should take it.
    void OnCollectRequested(Vec3 position, int totalValue);
    bool Leads() const;
    void Burst(Vec3 position, const std::shared_ptr<CoinGrant>& grant);
    void Launch(int claim, Vec3 position);
    void Land(int coin);
    void PruneTweens();

    std::vector<Handle<UIRect>> _rewards;
    /// For each coin: the grants whose pieces it carries, and the last claim that sent it.
    std::vector<std::vector<std::shared_ptr<CoinGrant>>> _carried;
    std::vector<int> _claimOf;
    int _claims = 0;
    std::vector<TweenHandle> _tweens;
};
