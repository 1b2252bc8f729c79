#include "Content/Levels/GroupGameplay.h"

#include <fmt/core.h>

#include <algorithm>

#include "Content/Board/BoardLook.h"
#include "Content/Levels/LevelBuilder.h"
#include "Content/Levels/LevelElements.h"
#include "Content/Levels/LevelGameplay.h"
#include "Platform/Input/FingerDragBody.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Input/BlockKinematicSelectable.h"
#include "Scripts/CoreGameplay/Input/CombinedMover.h"

namespace {

using namespace BoardLook;

/// The group's boxes are as deep as a block's own once it has stretched them, so that blocks meet it at any height.
constexpr float kBoxDepth = 3;
/// Glue lies on the blocks' raised faces, sunk into them a little: their top is this far over a block's pivot.
constexpr float kGlueHeight = 0.2f;
// The particle shader's soft round dot.
constexpr int kDropShape = 1;

std::shared_ptr<Material> Drops() {
    static std::shared_ptr<Material> material = [] {
        auto drops = std::make_shared<Material>("Particle");
        drops->name = "GlueDrops";
        drops->SetInt("_Shape", kDropShape);
        drops->blend = Material::Blend::Alpha;
        drops->depthWrite = false;
        drops->cull = Material::Cull::Off;
        return drops;
    }();
    return material;
}

/// Drops of glue that spatter where a piece breaks.
void GlueBurst(Node& node) {
    auto& drops = node.Add<ParticleSystem>();
    drops.material = Drops();
    drops.main.loop = false;
    drops.main.duration = 0.2f;
    drops.main.startLifetime = {0.35f, 0.7f};
    drops.main.startSpeed = {2, 4.5f};
    drops.main.startSize = {0.14f, 0.3f};
    drops.main.startColor = ColorRange::RandomBetweenTwoColors({1, 1, 1, 0.95f}, {1, 0.95f, 0.8f, 0.9f});
    drops.main.gravityModifier = 1.2f;
    drops.main.simulationSpace = ParticleSystem::Space::World;
    drops.emission.rateOverTime = 0;
    drops.emission.bursts = {{0, 14}};
    drops.shape.shape = ParticleSystem::Shape::Sphere;
    drops.shape.radius = 0.2f;
    drops.overLifetime.endSize = 0.3f;
    drops.overLifetime.fadeOut = 0.4f;
}

bool Beside(LevelCell a, LevelCell b) { return std::abs(a.column - b.column) + std::abs(a.row - b.row) == 1; }

class GroupBuilder {
public:
    GroupBuilder(Node& blocks, const LevelFile& level, int index)
        : _blocks(blocks), _level(level), _members(level.groups[size_t(index)]), _index(index) {}

    void Build() {
        std::vector<LevelCell> cells;
        for (int member : _members) {
            const auto& own = _level.blocks[size_t(member)].cells;
            cells.insert(cells.end(), own.begin(), own.end());
        }
        _group = &_blocks.AddChild(fmt::format("Group {}", _index));
        _group->SetLocalPosition(LevelGeometry{_level.Columns(), _level.Rows()}.BlockPosition(cells));
        auto& body = _group->Add<Rigidbody>();
        body.useGravity = false;
        body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
        _group->Add<FingerDragBody>().damping = BlockKinematicSelectable::kDragDamping;
        _mover = &_group->Add<CombinedMover>();
        SetFootprint(cells);
        _mover->faction = _level.blocks[size_t(_members.front())].colour;
        _mover->stickBreakFx = GlueBurst;
        for (size_t i = 0; i < _members.size(); ++i) TakeMember(i, body);
        _mover->GenerateColliders();
        for (auto& member : _mover->blockData) {
            for (const auto& box : member.boxColliders) box->size.y = kBoxDepth;
            // Touches reach the group, and its sweeps must not meet its own members.
            for (Collider* collider : member.baseBlock->node().GetAllInChildren<Collider>(true))
                if (CombinedMover::IsPartOfShape(*collider)) collider->SetEnabled(false);
        }
        Glue();
    }

private:
    void SetFootprint(const std::vector<LevelCell>& cells) {
        const auto [minC, maxC] =
            std::minmax_element(cells.begin(), cells.end(), [](auto a, auto b) { return a.column < b.column; });
        const auto [minR, maxR] =
            std::minmax_element(cells.begin(), cells.end(), [](auto a, auto b) { return a.row < b.row; });
        _mover->numTileX = maxC->column - minC->column + 1;
        _mover->numTileZ = maxR->row - minR->row + 1;
    }

    /// The member moves under the group, which carries its arrow's axis; its own finger hooks wait for the group to
    /// free it.
    void TakeMember(size_t i, Rigidbody& body) {
        const int index = _members[i];
        Node* node = _blocks.Find(fmt::format("Block {}", index));
        BaseBlock* block = node ? node->Get<BaseBlock>() : nullptr;
        if (!block) return;
        node->SetParent(_group);
        body.constraints |= AcrossAxis(_level.blocks[size_t(index)].axis);
        if (auto* drag = node->Get<FingerDragBody>()) drag->SetEnabled(false);
        if (auto* selectable = node->Get<BlockKinematicSelectable>()) selectable->SetEnabled(false);
        _mover->blockData.push_back({.baseBlock = block, .root = i == 0});
        _memberOf.push_back(index);
    }

    /// Two halves of glue across each seam between cells of different members, each on its own block. Both belong
    /// to both blocks: the seam gives way whichever of them leaves first.
    void Glue() {
        const LevelGeometry geometry{_level.Columns(), _level.Rows()};
        const Vec3 origin = _group->LocalPosition();
        for (size_t i = 0; i < _memberOf.size(); ++i)
            for (size_t j = i + 1; j < _memberOf.size(); ++j)
                for (LevelCell a : _level.blocks[size_t(_memberOf[i])].cells)
                    for (LevelCell b : _level.blocks[size_t(_memberOf[j])].cells) {
                        if (!Beside(a, b)) continue;
                        const Vec3 from = geometry.CellCentre(a), to = geometry.CellCentre(b);
                        Vec3 seam = (from + to) * 0.5f - origin;
                        seam.y = kGlueHeight;
                        const Vec3 into = glm::normalize(from - to);
                        Node& onA =
                            LevelElements::AddGlue(*_group, seam, into, _level.blocks[size_t(_memberOf[i])].colour);
                        Node& onB =
                            LevelElements::AddGlue(*_group, seam, -into, _level.blocks[size_t(_memberOf[j])].colour);
                        for (size_t member : {i, j}) {
                            _mover->blockData[member].stickyObjects.emplace_back(onA);
                            _mover->blockData[member].stickyObjects.emplace_back(onB);
                        }
                    }
    }

    Node& _blocks;
    const LevelFile& _level;
    const std::vector<int>& _members;
    int _index;
    Node* _group = nullptr;
    CombinedMover* _mover = nullptr;
    std::vector<int> _memberOf;  // the level's block index of each member taken, in blockData's order
};

}  // namespace

void AttachGroupGameplay(Node& levelRoot, const LevelFile& level) {
    Node* blocks = levelRoot.Find("Blocks");
    if (!blocks) return;
    for (int i = 0; i < int(level.groups.size()); ++i) GroupBuilder(*blocks, level, i).Build();
}
