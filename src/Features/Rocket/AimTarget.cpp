/*
 * Fills the block's footprint with copies of one template and keeps handles to them, so that
 * ClearTargets can later destroy what SetAimTarget made.
 */
#include "Features/Rocket/AimTarget.h"

#include <algorithm>

#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

namespace {
// The marks stand a tile's width apart.
constexpr float kSpacing = 2;
}  // namespace

void AimTarget::OnCreate() { baseBlock = Get<BaseBlock>(); }

void AimTarget::SetAimTarget() {
    if (const BaseBlock* block = baseBlock.Get()) blockProperty = block->blockProperty;
    emptyTileIndexes = blockProperty.EmptyTileIndexes();
    // Forgets the handles without destroying their nodes, so marks already out must go through
    // ClearTargets first.
    allTargets.clear();
    if (!aimTargetPrefab) return;
    for (int i = 0; i < blockProperty.NumTileZ(); ++i)
        for (int j = 0; j < blockProperty.NumTileX(); ++j) {
            // Cells count row by row along x: in a footprint 3 wide, i = 1 and j = 2 give 5.
            const int index = i * blockProperty.NumTileX() + j;
            if (std::find(emptyTileIndexes.begin(), emptyTileIndexes.end(), index) != emptyTileIndexes.end()) continue;
            Node& mark = SceneManager::Instantiate(aimTargetPrefab, &node(), "AimTarget");
            mark.SetPosition({kSpacing * float(j), 0, kSpacing * float(i)});
            mark.SetRotation(Quat(1, 0, 0, 0));
            allTargets.emplace_back(mark);
        }
}

void AimTarget::ClearTargets() {
    for (const Handle<Node>& mark : allTargets)
        if (mark) Destroy(*mark);
    allTargets.clear();
}
