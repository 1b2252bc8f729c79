/*
 * Keeps one registered controller for the scene and answers shape look-ups by going through the
 * catalogue, loaded on creation, in list order.
 */
#include "Features/Rocket/BlockSplitShapesController.h"

#include "Features/Rocket/BlockShapes.h"
#include "Kit/Configurations/DataAssets.h"
#include "Platform/Core/Handle.h"

namespace {
Handle<BlockSplitShapesController>& Registered() {
    static Handle<BlockSplitShapesController> instance;
    return instance;
}
}  // namespace

BlockSplitShapesController* BlockSplitShapesController::Instance() { return Registered().Get(); }

void BlockSplitShapesController::OnCreate() {
    Registered() = this;
    blockShapes = &DataAssets::Get<BlockShapes>(BlockShapes::kResource);
}

void BlockSplitShapesController::OnDestroy() {
    // Clears the registration only if it is still this one, so a controller that registered later
    // stays reachable when an older one is destroyed.
    if (Registered().Get() == this) Registered() = nullptr;
}

const ShapeData* BlockSplitShapesController::GetShapeMatching(const std::vector<GridOffset>& offsets) const {
    if (!blockShapes) return nullptr;
    for (const ShapeData& shape : blockShapes->shapeList)
        if (shape.MatchOffsets(offsets)) return &shape;
    return nullptr;
}
