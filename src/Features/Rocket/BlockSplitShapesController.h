#pragma once

#include <vector>

#include "Features/Rocket/ShapeData.h"
#include "Platform/Scene/Component.h"

class BlockShapes;

/// The level scene's look-up of the shape catalogue, for the splits.
class BlockSplitShapesController : public Component {
public:
    static BlockSplitShapesController* Instance();
    static inline BlockShapes* blockShapes = nullptr;

    /// The first shape of the catalogue with exactly these cells, in any order; none when it has no such shape.
    const ShapeData* GetShapeMatching(const std::vector<GridOffset>& offsets) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
