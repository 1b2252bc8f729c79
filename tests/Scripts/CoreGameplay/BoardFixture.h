#pragma once

// Small boards built in the test: tiles on the layer "Tile", walls, gates and blocks made the way a level makes them,
// and a camera straight overhead for touches.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Platform/Input/FingerDragBody.h"
#include "Platform/Input/FingerInput.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Blocks/BlockCollider.h"
#include "Scripts/CoreGameplay/Blocks/BlockColliderLayout.h"
#include "Scripts/CoreGameplay/Blocks/BlockFaction.h"
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"
#include "Scripts/CoreGameplay/Gates/BarricadeServiceLocator.h"
#include "Scripts/CoreGameplay/Gates/BarricadeTile.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"
#include "Scripts/CoreGameplay/Input/BlockKinematicSelectable.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialPropertyBlock.h"
#include "Scripts/Data/GamePersistentVariable.h"

namespace board {

constexpr double kFrame = 1 / 60.0;
constexpr int kScreenWidth = 540, kScreenHeight = 960;
constexpr float kTile = 2;

using Faction = GameEnum::GameFaction;

/// What a test block is made of; `extra` adds children or components before the block wakes.
struct BlockPlan {
    Faction faction = Faction::Red;
    int tilesX = 1;
    int tilesZ = 1;
    Vec3 position{0};
    std::function<void(Node&)> extra;
    std::function<BaseBlock&(Node&)> make = [](Node& node) -> BaseBlock& { return node.Add<BaseBlock>(); };
};

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Device::SetScreen(kScreenWidth, kScreenHeight);
        Input::Install();
        FingerInput::Install();
        Physics::Install();
        Tween::Install();
        Configs::GameConfigs = &config;
        GamePersistentVariable::tileSize = kTile;
        GamePersistentVariable::tileDistance = kTile * 1.02f;
        GamePersistentVariable::isLevelDirty = false;
        SceneManager::Register("Game", [](Scene&) {});
        SceneManager::Load("Game");
        Frames();  // the level scene is loaded, and what the test makes goes into it
    }
    void TearDown() override { Engine::Reset(); }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }
    static void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
    }

    /// A camera straight overhead and the finger input, for tests that touch the board.
    void AddCameraAndFingers() {
        Node& view = SceneManager::CreateNode("camera");
        view.SetPosition({0, 40, 0});
        view.SetEuler({90, 0, 0});
        camera = &view.Add<Camera>();
        fingers = &SceneManager::CreateNode("fingers").Add<FingerInput>();
    }
    // Touches are aimed at the blocks' riding height, where the finger's drag plane lies.
    Vec2 Pixel(Vec3 world) const {
        const Vec3 screen = camera->WorldToScreenPoint({world.x, 1.3f, world.z});
        return {screen.x, float(kScreenHeight) - screen.y};
    }
    void Down(Vec3 world, int finger = 0) const {
        Input::Feed(InputEvent::Down(Pixel(world).x, Pixel(world).y, finger));
    }
    void MoveFinger(Vec3 world, int finger = 0) const {
        Input::Feed(InputEvent::Move(Pixel(world).x, Pixel(world).y, finger));
    }
    static void Up(int finger = 0) { Input::Feed(InputEvent::Up(finger)); }

    /// A board tile centred at (x, 0, z), its top a little higher than a level's tiles.
    static Node& Tile(float x, float z) {
        Node& node = SceneManager::CreateNode("tile");
        node.SetLayer(Layers::kTile);
        node.SetPosition({x, 0, z});
        auto& box = node.Add<BoxCollider>();
        box.size = {kTile, 0.3f, kTile};
        box.center = {0, 0.15f, 0};
        return node;
    }
    /// Tiles over columns [x0, x1] and rows [z0, z1], in tile steps.
    static void Tiles(int x0, int x1, int z0, int z1) {
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) Tile(kTile * float(x), kTile * float(z));
    }
    /// A wall box standing over the board.
    static Node& Wall(Vec3 centre, Vec3 size) {
        Node& node = SceneManager::CreateNode("wall");
        node.SetPosition({centre.x, 1, centre.z});
        node.Add<BoxCollider>().size = {size.x, 3, size.z};
        return node;
    }

    /// Destroys every gate and block made so far, for the next case of a table.
    static void ClearPieces() {
        for (const Handle<Node>& piece : pieces)
            if (piece) Destroy(*piece);
        pieces.clear();
        Frames();
    }

    /// A gate of `span` tiles centred at `centre`, letting blocks out toward `side`; its tiles are what exit tests hit.
    static BaseBarricade& Gate(Faction faction, Direction side, Vec3 centre, int span = 1) {
        return *SceneManager::Instantiate(
                    [&](Node& root) {
                        pieces.emplace_back(root);
                        root.SetPosition({centre.x, 1, centre.z});
                        auto& gate = root.Add<BaseBarricade>();
                        gate.barricadeProperty.faction = faction;
                        gate.barricadeProperty.direction = side;
                        const bool alongX = side == Direction::Up || side == Direction::Down;
                        Node& opening = root.AddChild("opening");
                        opening.SetLayer(Layers::kIgnoreRaycast);
                        auto& collider = opening.Add<BoxCollider>();
                        collider.size = alongX ? Vec3(kTile * float(span), 1, 1) : Vec3(1, 1, kTile * float(span));
                        collider.isTrigger = true;
                        gate.gateCollider = &collider;
                        auto& locator = root.Add<BarricadeServiceLocator>();
                        locator.barricade = &gate;
                        for (int i = 0; i < span; ++i) {
                            Node& tile = root.AddChild("gate tile");
                            const float along = kTile * (float(i) - float(span - 1) / 2);
                            tile.SetLocalPosition(alongX ? Vec3(along, 0, 0) : Vec3(0, 0, along));
                            tile.Add<BoxCollider>().size = {1.8f, 1, 1.8f};
                            tile.Add<BarricadeTile>().barricadeServiceLocator = &locator;
                        }
                    },
                    nullptr, "gate")
                    .Get<BaseBarricade>();
    }

    /// A block made as a level makes one: turned flat, drawn, with its colliders and finger hooks; under `parent`, an
    /// inner block at `position` in its outer block.
    static BaseBlock& Block(const BlockPlan& plan, Node* parent = nullptr) {
        Node& node = SceneManager::Instantiate(
            [&](Node& root) {
                if (!parent) pieces.emplace_back(root);
                // An inner block is placed in its outer block, which is turned flat already.
                if (parent) {
                    root.SetLocalPosition(plan.position);
                } else {
                    root.SetPosition(plan.position);
                    root.SetLocalEuler({kBlockFlatPitch, 0, 0});
                }
                root.Add<MeshFilter>(MeshBuilder::RoundedBox({float(plan.tilesX), float(plan.tilesZ), 1}, 0.1f));
                root.Add<MeshRenderer>();
                root.Add<MeshOutline>().SetEnabled(false);
                root.Add<BlockServiceLocator>();
                root.Add<BlockCollider>();
                root.Add<BlockFaction>().faction = plan.faction;
                root.Add<BlockMaterialPropertyBlock>();
                auto& body = root.Add<Rigidbody>();
                body.useGravity = false;
                body.constraints = RigidbodyConstraints::FreezeRotation;
                root.Add<FingerDragBody>();
                root.Add<BlockKinematicSelectable>();
                BaseBlock& block = plan.make(root);
                block.blockProperty.faction = plan.faction;
                block.blockProperty.numTileX = plan.tilesX;
                block.blockProperty.numTileZ = plan.tilesZ;
                if (plan.extra) plan.extra(root);
                AddBlockColliders(root, block.blockProperty);
            },
            parent, "block");
        return *node.Get<BaseBlock>();
    }

    GameConfig config;
    Camera* camera = nullptr;
    FingerInput* fingers = nullptr;
    static inline std::vector<Handle<Node>> pieces;  // the gates and blocks made, for ClearPieces
};

}  // namespace board
