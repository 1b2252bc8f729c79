/*
 * Sends rockets off and picks the cells for the loadout's ones. While the component is enabled,
 * two events drive it: a launch event takes a rocket from the pool of its kind, resets it and
 * starts its flight, and a pre-level event draws random cells and hands each to its BlockTile. The
 * two pools are separate, live as long as the controller, and get their rockets back through the
 * takeBack callback set at launch.
 */
#include "Features/Rocket/BlockSplitProjectileController.h"

#include <algorithm>
#include <set>

#include "Features/Rocket/BlockProjectile.h"
#include "Features/Rocket/BlockTile.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/ResourcePool/Pool.h"
#include "Platform/Core/Random.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/Data/LoadoutPrefs.h"

namespace {
// A rocket grows to its size in this time as it sets off.
constexpr float kGrowSeconds = 0.5f;
// Idle rockets kept for reuse, per kind.
constexpr int kPoolSize = 4;

// Walks the loaded scenes and asks for inactive tiles too, because the marks stay hidden outside
// the rocket mode and would otherwise be missed.
std::vector<BlockTile*> EveryUnit() {
    std::vector<BlockTile*> units;
    for (int i = 0; i < SceneManager::Count(); ++i)
        for (const auto& root : SceneManager::At(i).Roots())
            for (BlockTile* tile : root->GetAllInChildren<BlockTile>(true)) units.push_back(tile);
    return units;
}
}  // namespace

// Defined here and not in the header, where Pool is only declared: the unique_ptr members need the
// full type to destroy their pools.
BlockSplitProjectileController::BlockSplitProjectileController() = default;
BlockSplitProjectileController::~BlockSplitProjectileController() = default;

void BlockSplitProjectileController::OnEnable() {
    EventManager::OnProjectileLaunch += {this, &BlockSplitProjectileController::HandleProjectileLaunch};
    EventManager::OnRocketLaunchPreLevel += {this, &BlockSplitProjectileController::HandleRocketLaunchPreLevel};
}

void BlockSplitProjectileController::OnDisable() {
    EventManager::OnProjectileLaunch -= {this, &BlockSplitProjectileController::HandleProjectileLaunch};
    EventManager::OnRocketLaunchPreLevel -= {this, &BlockSplitProjectileController::HandleRocketLaunchPreLevel};
}

void BlockSplitProjectileController::HandleProjectileLaunch(Vec3 source, Vec3 target, bool isLoadout) {
    auto& pool = isLoadout ? _loadoutRockets : _rockets;
    const Template& build = isLoadout ? projectileLoadout : projectile;
    if (!build) return;
    // The pool of a kind is built at its first launch and then kept. Without a template the method
    // has already returned, so no empty pool is made.
    if (!pool)
        pool = std::make_unique<Pool<BlockProjectile>>(&node(), isLoadout ? "LoadoutRockets" : "Rockets", build, 0,
                                                       kPoolSize);
    BlockProjectile& rocket = pool->Get();
    // With no delay the rocket goes back at once. Otherwise it is hidden now and joins the pool
    // only after the delay, so it cannot be handed out again in between; the handle covers a
    // rocket destroyed during the wait.
    rocket.takeBack = [this, kept = pool.get()](BlockProjectile& back, float delay) {
        if (delay <= 0) return kept->Add(back);
        back.node().SetActive(false);
        Tween::DelayedCall(*this, delay, [kept, gone = Handle<BlockProjectile>(back)] {
            if (gone) kept->Add(*gone);
        });
    };
    Node& node = rocket.node();
    // A reused rocket still has the pose of its last flight, so position, turn and scale are all
    // set again before it shows. The scale must be back at 1 before the growing tween starts.
    node.SetPosition(source);
    node.SetRotation(Quat(1, 0, 0, 0));
    node.SetLocalScale(Vec3(1));
    node.SetActive(true);
    Tween::ScaleFrom(node, 0.f, kGrowSeconds).SetEase(Ease::Linear);
    rocket.LaunchRocket(target);
}

std::vector<BlockSplitProjectileController::LoadoutShot> BlockSplitProjectileController::ChooseLoadoutTargets(
    const std::vector<BlockTile*>& units, int amount, bool loadoutRockets, bool loadoutTime) {
    std::vector<LoadoutShot> shots;
    std::set<const BaseBlock*> chosen;
    Vec3 start = kLoadoutSource;
    for (int i = 0; i < amount; ++i) {
        std::vector<std::pair<float, BlockTile*>> order;
        // Sorting by a fresh random key per cell shuffles the cells. The comparison looks at the
        // key alone, so equal keys keep their order and pointers are not compared.
        for (BlockTile* unit : units) order.push_back({Random::Value(), unit});
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        BlockTile* pick = nullptr;
        for (const auto& [key, unit] : order) {
            const BaseBlock* block = unit->node().GetInParent<BaseBlock>();
            if (!block || chosen.count(block)) continue;
            // An inner block is one whose direct parent node carries a BaseBlock. It is passed
            // over without being marked as chosen.
            const Node* above = block->node().Parent();
            if (above && above->Get<BaseBlock>()) continue;
            chosen.insert(block);
            pick = unit;
            break;
        }
        // Reached when each block is taken or inner, or there are no cells.
        if (!pick) continue;
        // With amount 3 and loadout rockets, rounds 0 and 1 use kLoadoutSource and round 2 one of
        // the two last sources.
        if (loadoutRockets && i == amount - 1) start = loadoutTime ? kLoadoutLastSourceWithTime : kLoadoutLastSource;
        shots.push_back({pick, start});
    }
    return shots;
}

void BlockSplitProjectileController::HandleRocketLaunchPreLevel(int amount) {
    // The whole choice is made before the first tile is told, and a tile that is gone by its turn
    // is skipped.
    const auto shots =
        ChooseLoadoutTargets(EveryUnit(), amount, LoadoutPrefs::LoadOutRockets() > 0, LoadoutPrefs::LoadoutTime() > 0);
    for (const LoadoutShot& shot : shots)
        if (BlockTile* tile = shot.tile.Get()) tile->PotentialTargetForPreLevelRocket(shot.start);
}
