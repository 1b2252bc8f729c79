/*
 * Decides whether the blocks left on the board can still get out, using three lists built by
 * scanning the loaded scenes. Exits and magnet pulls take a block off the lists and schedule a
 * delayed check; a split rebuilds the lists instead. The check compares list sizes first and asks
 * the gates for their state only when each remaining block depends on a metal gate. Which blocks
 * have such a gate is settled at the scan, while open or shut is read at the check.
 */
#include "Features/MetalGate/MetalGateHandler.h"

#include <algorithm>

#include "Features/MetalGate/MetalGate.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

namespace {

// The board is looked at this long after a block is gone (real seconds): the gates have switched by then.
constexpr float kCheckDelay = 0.5f;

// Walks the tree under each root of each loaded scene and keeps the components that are enabled.
template <class T>
std::vector<Handle<T>> ActiveInLoadedScenes() {
    std::vector<Handle<T>> found;
    for (int i = 0; i < SceneManager::Count(); ++i)
        for (const auto& root : SceneManager::At(i).Roots())
            for (T* component : root->GetAllInChildren<T>())
                if (component->Enabled()) found.emplace_back(component);
    return found;
}

}  // namespace

void MetalGateHandler::OnEnable() {
    EventManager::OnLevelLoaded += {this, &MetalGateHandler::HandleLevelLoaded};
    EventManager::OnBlockExitComplete += {this, &MetalGateHandler::HandleBlockExitComplete};
    // A magnet pull shares the exit handler, so it also forgets the block and schedules a check.
    EventManager::OnBlockVacuum += {this, &MetalGateHandler::HandleBlockExitComplete};
    EventManager::OnBlockDestoyByProjectile += {this, &MetalGateHandler::HandleBlockDestoyByProjectile};
}

void MetalGateHandler::OnDisable() {
    EventManager::OnLevelLoaded -= {this, &MetalGateHandler::HandleLevelLoaded};
    EventManager::OnBlockExitComplete -= {this, &MetalGateHandler::HandleBlockExitComplete};
    EventManager::OnBlockVacuum -= {this, &MetalGateHandler::HandleBlockExitComplete};
    EventManager::OnBlockDestoyByProjectile -= {this, &MetalGateHandler::HandleBlockDestoyByProjectile};
}

void MetalGateHandler::HandleLevelLoaded() {
    metalGates = ActiveInLoadedScenes<MetalGate>();
    remainingBlocks = ActiveInLoadedScenes<BaseBlock>();
    // Without metal gates blocksWithMetalGates keeps its old content, but the exit handler and the
    // check both return on an empty metalGates before they read it.
    if (metalGates.empty()) return;
    blocksWithMetalGates.clear();
    for (const auto& block : remainingBlocks)
        if (HasMetalGateOfColour(*block, false)) blocksWithMetalGates.push_back(block);
}

void MetalGateHandler::HandleBlockExitComplete(BaseBlock* block) {
    if (metalGates.empty()) return;
    Forget(block);
    Tween::DelayedCall(
        *this, kCheckDelay, [this] { CheckGateFailScenario(); }, true);
}

// The split block is still in the scene while its pieces are counted: it goes at the end of the frame.
void MetalGateHandler::HandleBlockDestoyByProjectile(BaseBlock* block) {
    // The rebuild has to come before Forget: the scan still finds the split block and would put it
    // back on the lists.
    HandleLevelLoaded();
    Forget(block);
}

void MetalGateHandler::CheckGateFailScenario() {
    // With 5 blocks left and 4 of them on the metal-gate list, 5 > 4 ends the check below; with 4
    // and 4 the gates are asked.
    if (metalGates.empty()) return;
    // Some block may still leave through an ordinary gate, or no block is left.
    if (remainingBlocks.size() > blocksWithMetalGates.size() || blocksWithMetalGates.empty()) return;
    // One open gate in the colour of one listed block is enough to keep the level going.
    for (const auto& block : blocksWithMetalGates)
        if (block && HasMetalGateOfColour(*block, true)) return;
    EventManager::DoFireGateClosedFail(FailState::GateClosed);
    Log::Warning(">>> Level Failed: All gates are either closed or mismatched in faction.");
}

bool MetalGateHandler::HasMetalGateOfColour(const BaseBlock& block, bool openOnly) const {
    return std::any_of(metalGates.begin(), metalGates.end(), [&](const Handle<MetalGate>& gate) {
        return gate && gate->Faction() == block.Faction() && (!openOnly || gate->IsOpen());
    });
}

// The block must leave both lists, because the check compares their sizes. If 3 and 3 became 3 and
// 2, it would look as if a block could still use an ordinary gate.
void MetalGateHandler::Forget(const BaseBlock* block) {
    auto drop = [block](std::vector<Handle<BaseBlock>>& list) {
        std::erase_if(list, [block](const Handle<BaseBlock>& entry) { return entry.Get() == block; });
    };
    drop(remainingBlocks);
    drop(blocksWithMetalGates);
}
