#include <gtest/gtest.h>

#include "Content/Board/BlockMesh.h"
#include "Content/Board/BoardLook.h"
#include "Platform/Render/Mesh.h"

namespace {

// Whether the mesh, seen from above, covers the plan point p (model units, the block's own x and y).
bool Covers(const Mesh& mesh, Vec2 p) {
    const auto& v = mesh.Positions();
    const auto& i = mesh.Indices();
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vec2 a(v[i[t]]), b(v[i[t + 1]]), c(v[i[t + 2]]);
        const auto side = [&](Vec2 e0, Vec2 e1) { return (e1.x - e0.x) * (p.y - e0.y) - (e1.y - e0.y) * (p.x - e0.x); };
        const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))
            if (std::abs(s0) + std::abs(s1) + std::abs(s2) > 1e-9f) return true;
    }
    return false;
}

struct Shape {
    const char* name;
    std::vector<const char*> rows;  // top row first: '#' a cell of the block
};

std::vector<GridCell> CellsOf(const Shape& shape) {
    std::vector<GridCell> cells;
    for (int r = 0; r < int(shape.rows.size()); ++r)
        for (int c = 0; shape.rows[size_t(r)][c]; ++c)
            if (shape.rows[size_t(r)][c] == '#') cells.push_back({c, -r - 1});
    return cells;
}

// Seen from above, the block is one solid over exactly its cells: every cell is covered to near its edges, with no
// seam between two cells of the block, and the empty cells of its box are left open.
TEST(BlockMeshTest, ShapesCoverExactlyTheirCells) {
    const Shape shapes[] = {
        {"L", {"#.", "#.", "##"}}, {"T", {"###", ".#."}}, {"ring", {"###", "#.#", "###"}}, {"single", {"#"}}};
    const float inside = BoardLook::kBlockGap + 0.02f;  // just within the body's side
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const auto cells = CellsOf(shape);
        const auto mesh = BlockMesh(cells);
        const Vec2 centre = BlockCentre(cells);
        const int rows = int(shape.rows.size()), columns = int(std::strlen(shape.rows[0]));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const bool filled = shape.rows[size_t(r)][c] == '#';
                const Vec2 low = Vec2(c, -r - 1) - centre;
                EXPECT_EQ(Covers(*mesh, low + Vec2(0.5f)), filled) << "cell " << c << "," << r;
                if (!filled) continue;
                // Edges toward another cell of the block are covered right up to the line between them.
                const bool right = c + 1 < columns && shape.rows[size_t(r)][c + 1] == '#';
                const bool below = r + 1 < rows && shape.rows[size_t(r + 1)][c] == '#';
                if (right) {
                    EXPECT_TRUE(Covers(*mesh, low + Vec2(1, 0.5f)));
                }
                if (below) {
                    EXPECT_TRUE(Covers(*mesh, low + Vec2(0.5f, 0)));
                }
                // Edges on the outline stop just short of it.
                if (!right) {
                    EXPECT_TRUE(Covers(*mesh, low + Vec2(1 - inside, 0.5f)));
                    EXPECT_FALSE(Covers(*mesh, low + Vec2(1 - BoardLook::kBlockGap * 0.5f, 0.5f)));
                }
            }
        // Centred on the box around its cells, which it fills less the gap on each side.
        const Bounds& bounds = mesh->Bounds();
        EXPECT_NEAR(bounds.center.x, 0, 1e-4f);
        EXPECT_NEAR(bounds.center.y, 0, 1e-4f);
        EXPECT_NEAR(bounds.Size().x, float(columns) - 2 * BoardLook::kBlockGap, 1e-4f);
        EXPECT_NEAR(bounds.Size().y, float(rows) - 2 * BoardLook::kBlockGap, 1e-4f);
    }
}

// The raised faces carry the picture: their coordinates span 0 to 1 on each face, so the mark sits in the middle.
TEST(BlockMeshTest, EachFaceSpansThePicture) {
    const auto mesh = BlockMesh({{0, 0}, {1, 0}});
    const auto& uvs = mesh->Uvs();
    const auto& positions = mesh->Positions();
    int atTopLeftOfAFace = 0;
    for (size_t k = 0; k < uvs.size(); ++k)
        if (glm::length(uvs[k]) < 0.25f && positions[k].z < -BoardLook::kBlockTopHeight) ++atTopLeftOfAFace;
    EXPECT_GE(atTopLeftOfAFace, 2);  // a corner of each face's top
}

TEST(BlockMeshTest, EqualShapesShareOneMesh) {
    EXPECT_EQ(BlockMesh({{0, 0}, {1, 0}}), BlockMesh({{4, -3}, {5, -3}}));
    EXPECT_NE(BlockMesh({{0, 0}, {1, 0}}), BlockMesh({{0, 0}, {0, 1}}));
}

}  // namespace
