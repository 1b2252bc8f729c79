#include "Content/Levels/SplitBlocks.h"

#include "Content/Board/BoardMaterials.h"
#include "Content/Levels/LevelBuilder.h"
#include "Content/Levels/LevelElements.h"
#include "Content/Levels/LevelGameplay.h"
#include "Features/Rocket/BlockShapes.h"

namespace {

/// A piece's cells as a level writes them: columns from the left, rows from the top.
std::vector<LevelCell> LevelCells(const std::vector<GridOffset>& cells) {
    GridOffset low = cells.front(), high = cells.front();
    for (const GridOffset& cell : cells) low = glm::min(low, cell), high = glm::max(high, cell);
    std::vector<LevelCell> level;
    for (const GridOffset& cell : cells) level.push_back({cell.x - low.x, high.y - cell.y});
    return level;
}

Template PieceTemplate(const std::vector<GridOffset>& cells, bool layered) {
    LevelBlock data;
    data.cells = LevelCells(cells);
    // The split recolours the piece and shows its star only when the split block had one; the inner block, when
    // there is one, takes the inner colour.
    data.star = true;
    if (layered) data.inner = GameEnum::GameFaction::Red;
    // Scissors too, hidden: the split shows them on the one piece that inherits them.
    data.scissors = LevelScissors{};
    return [data](Node& root) {
        BuildBlockInto(root, data, 0, GameplayHooks());
        if (Node* scissors = root.Find("Scissors")) scissors->SetActive(false);
    };
}

}  // namespace

void RegisterSplitBlocks() {
    BlockShapes::arrowPrefab = [](Node& root) { LevelElements::DrawArrow(root); };
    // Every length of arrow wears the same white as a level's own arrows.
    BlockShapes::arrowMaterial = [](const std::string& /*name*/) { return BoardMaterials::White(); };
    BlockShapes::SetBlockFactory(PieceTemplate);
}
