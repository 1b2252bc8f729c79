// board and drag: what the board holds, read off the level scene, and touches aimed at its cells.

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "Commands.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"
#include "Platform/UI/Text.h"
#include "ScrewPuzzle/Boxes/ScrewBox.h"
#include "ScrewPuzzle/Boxes/ScrewBoxManager.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/Cameras/ScrewBoxCameraObserver.h"
#include "ScrewPuzzle/ScrewManager.h"
#include "ScrewPuzzle/ScrewPuzzleController.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"
#include "Scripts/CoreGameplay/Board/BoardTile.h"
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/Timer/LevelTimeCounter.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"

namespace {

// The side of one cell in world units. Board::Find divides the board's extents by it, and World
// and Cell scale by it, so a board 6 units wide has 3 columns.
constexpr float kTile = 2;
// Touches aim at the height the blocks ride at, where a finger's drag plane lies.
constexpr float kTouchHeight = 1.3f;
// Sets the speed of a drag: one cell of travel takes 0.1 s, or 6 frames at kStep.
constexpr double kSecondsPerCell = 0.1;
// How long the finger stays down on the last cell of a drag before it lifts.
constexpr double kRestSeconds = 0.1;
// Game time that runs after the lift and before the reply, 18 frames at kStep.
constexpr double kSettleSeconds = 0.3;

// Scenes are searched by index and roots in their order, and the first match wins. The pointer is
// borrowed from the scene, and is null when nothing matches.
template <class T>
T* FindInScenes() {
    for (int i = 0; i < SceneManager::Count(); ++i)
        for (const auto& root : SceneManager::At(i).Roots())
            if (T* found = root->GetInChildren<T>()) return found;
    return nullptr;
}

/// The level on the board: the loader's placed instance, and the grid its tiles make.
struct Board {
    // Null means there is no level, and then the other fields mean nothing: callers test this
    // first.
    Node* level = nullptr;
    // Outer edges of the tiles, not their centres: left is the smallest x and top the largest z.
    // Rows count downwards, so z falls as the row number rises.
    float left = 0, top = 0;
    int columns = 0, rows = 0;

    static Board Find() {
        Board board;
        LevelLoader* loader = FindInScenes<LevelLoader>();
        if (!loader) return board;
        // There is no early exit, so the last child that is not being destroyed wins. A level on
        // its way out is passed over while its successor already stands beside it.
        for (const auto& child : loader->node().Children())
            if (!child->IsDestroying()) board.level = child.get();
        if (!board.level) return board;
        // The bounds start inside out so that the first tile sets all four of them. With no tiles,
        // right stays below left, which is tested after the loop.
        float right = -std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
        board.left = std::numeric_limits<float>::max(), board.top = -std::numeric_limits<float>::max();
        for (BoardTile* tile : board.level->GetAllInChildren<BoardTile>(true)) {
            const Vec3 p = tile->node().Position();
            board.left = std::min(board.left, p.x - kTile / 2), right = std::max(right, p.x + kTile / 2);
            board.top = std::max(board.top, p.z + kTile / 2), bottom = std::min(bottom, p.z - kTile / 2);
        }
        // A level without tiles comes back as an empty Board, its level null too, so callers
        // handle it as no level at all.
        if (right < board.left) return Board{};
        // The counts come from the extents, so gaps between tiles count as cells. Tiles centred at
        // x 0, 2 and 4 give left -1 and right 5, hence 6 / 2 = 3 columns; lround absorbs float
        // error in the positions.
        board.columns = int(std::lround((right - board.left) / kTile));
        board.rows = int(std::lround((board.top - bottom) / kTile));
        return board;
    }

    /// A cell, whole or fractional, to the world point a finger aims at.
    Vec3 World(double column, double row) const {
        // The added half tile makes a whole number mean a cell's centre: with left at -1, column 0
        // is x 0 and column 1.5 is x 3. Cell undoes the same half tile, so the two must change
        // together.
        return {left + kTile * float(column) + kTile / 2, kTouchHeight, top - kTile * float(row) - kTile / 2};
    }
    /// A world point to its cell, fractional.
    Vec2 Cell(Vec3 world) const { return {(world.x - left - kTile / 2) / kTile, (top - world.z - kTile / 2) / kTile}; }

    // The camera's y is flipped against the screen height because touches count from the top: on a
    // screen 1920 high, 1900 becomes 20. Without a main camera it throws, which fails the whole
    // command.
    static Vec2 Pixel(Vec3 world) {
        const Camera* camera = Camera::Main();
        if (!camera) throw CommandError("no camera shows the board");
        const Vec3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, float(Device::ScreenHeight()) - screen.y};
    }
};

// Climbs all ancestors, so a block nested at any depth below another counts as inner. CommandBoard
// uses this to list outer blocks alone.
bool IsInnerBlock(const BaseBlock& block) {
    for (const Node* up = block.node().Parent(); up; up = up->Parent())
        if (up->Get<BaseBlock>()) return true;
    return false;
}

nlohmann::json BlockJson(const BaseBlock& block, const Board& board) {
    const BlockProperty& shape = block.blockProperty;
    // This is the middle of the footprint, so the first cell's centre lies (tiles - 1) / 2 tiles
    // away on each axis. A block 3 wide at x 4 has its first column at x 2.
    const Vec3 p = block.node().Position();
    // The footprint's top-left cell, from the block's centre.
    const Vec2 corner =
        board.Cell(p + Vec3(-kTile * float(shape.NumTileX() - 1) / 2, 0, kTile * float(shape.NumTileZ() - 1) / 2));
    // A block being dragged can stand between cells, so it is listed at the nearest one and the
    // remainder goes into the offset. A corner of 2.3, 4 gives cell 2, 4 and offset 0.3, 0.
    const Vec2 nearest = glm::round(corner);
    nlohmann::json cells = nlohmann::json::array();
    for (int r = 0; r < shape.NumTileZ(); ++r)
        for (int c = 0; c < shape.NumTileX(); ++c) {
            // Gaps are numbered row by row across the footprint: in a block 3 wide, row 1, column
            // 2 is index 5. Such cells are left out, so the list holds just the cells the shape
            // fills.
            const auto& gaps = shape.EmptyTileIndexes();
            if (std::find(gaps.begin(), gaps.end(), r * shape.NumTileX() + c) != gaps.end()) continue;
            cells.push_back({int(nearest.x) + c, int(nearest.y) + r});
        }
    // In cells, within half a cell either way. It is rounded to thousandths for the reply, which
    // hides tiny float noise.
    const Vec2 offset = corner - nearest;
    return {{"id", InstanceId(block.node())},
            {"colour", EnumName(block.Faction())},
            {"cells", cells},
            {"offset", {std::round(double(offset.x) * 1000) / 1000, std::round(double(offset.y) * 1000) / 1000}},
            {"leaving", block.blockProperty.IsDisintegrating()}};
}

// The seconds as the timer's label shows them ("01:05" is 65), or null without a timer.
nlohmann::json ShownSeconds() {
    const LevelTimeCounter* timer = FindInScenes<LevelTimeCounter>();
    if (!timer || !timer->timeText) return nullptr;
    const std::string& shown = timer->timeText->GetText();
    const auto colon = shown.find(':');
    // A label that holds no colon is not read as a time.
    if (colon == std::string::npos) return nullptr;
    return std::stoi(shown.substr(0, colon)) * 60 + std::stoi(shown.substr(colon + 1));
}

// The screw puzzle ---------------------------------------------------------------------------------------------------

// Where a screw stands: in its model (or locked there until its phase), on its way, settled in a box or a port, gone
// with its completed box, or thrown outside to wait for one.
const char* ScrewState(const BaseScrew& screw) {
    // The first test that holds decides, so the order matters: an inactive screw is Gone even if
    // it is also done, and one waiting outside is Outside even while it moves. The interactable
    // test comes late because it means Wiggling only once the other reasons are ruled out.
    if (!screw.node().ActiveInHierarchy()) return "Gone";
    if (screw.IsOutsideWithNoScrewBox()) return "Outside";
    if (screw.IsMoving()) return "Moving";
    if (screw.IsDone()) return screw.IsInScrewPort() ? "InPort" : "InBox";
    if (screw.IsLocked()) return "Locked";
    // Tapped and stopped by a part in its way: its look-alike wiggles until it may be tapped again.
    if (!screw.IsInteractable()) return "Wiggling";
    return "InModel";
}

// The pixel of the screw's head, from the top left, as the camera that draws it shows it.
nlohmann::json ScrewPixel(const BaseScrew& screw) {
    // Screws on the UI layer are projected with the box camera and the others with the main one.
    // With the wrong camera the pixel would miss the screw as drawn.
    const bool inBoxes = screw.node().Layer() == Layers::kUI;
    const Camera* camera = inBoxes ? ScrewBoxCameraObserver::Shared().ScrewBoxCamera.Get() : Camera::Main();
    if (!camera) return nullptr;
    // Aims nine tenths of the screw's length along its forward axis, just short of the end: a
    // screw 2 units long is aimed at 1.8 units from its node.
    constexpr float kHeadShare = 0.9f;
    const Vec3 head = screw.node().Position() + screw.node().Forward() * (screw.Length() * kHeadShare);
    const Vec3 screen = camera->WorldToScreenPoint(head);
    return {std::lround(screen.x), std::lround(float(Device::ScreenHeight()) - screen.y)};
}

// Starting has no name in the reply: it leaves the switch and is reported as null.
nlohmann::json ScrewPuzzleState(const ScrewPuzzleController& controller) {
    switch (controller.CurrentState()) {
        case ScrewPuzzleController::State::Playing: return "Playing";
        case ScrewPuzzleController::State::Win: return "Win";
        case ScrewPuzzleController::State::Lose: return "Lose";
        case ScrewPuzzleController::State::Starting: break;
    }
    return nullptr;
}

// Fills the reply for a screw level, with screws, boxes and ports in place of blocks and pixels.
// If a manager is not found, its lists stay empty and the command still succeeds.
void ScrewPuzzleBoard(const ScrewPuzzleController& controller, nlohmann::json& reply) {
    reply["level"] = controller.Level();
    reply["state"] = ScrewPuzzleState(controller);
    // The key is present but null here, while a block level puts its timer's reading under it.
    reply["seconds"] = nullptr;
    nlohmann::json screws = nlohmann::json::array();
    if (const ScrewManager* manager = FindInScenes<ScrewManager>())
        for (const auto& screw : manager->Screws())
            if (screw)
                screws.push_back({{"id", screw->screwId},
                                  {"colour", EnumName(screw->Faction())},
                                  {"state", ScrewState(*screw)},
                                  {"pixel", ScrewPixel(*screw)}});
    reply["screws"] = screws;
    nlohmann::json boxes = nlohmann::json::array(), ports = nlohmann::json::array();
    if (const ScrewBoxManager* row = FindInScenes<ScrewBoxManager>()) {
        for (const auto& box : row->ScrewBoxs()) {
            if (!box) {
                // An empty place stays in the list as null, so an index in the reply is still the
                // index in the row. Missing ports are skipped instead, so their indexes can shift.
                boxes.push_back(nullptr);
                continue;
            }
            int filled = 0;
            // Adds 1 for a filled slot and 0 for an empty or null one.
            for (const auto& slot : box->screwBoxSlots) filled += slot && slot->IsFilled;
            boxes.push_back({{"colour", EnumName(box->Faction())}, {"locked", box->isLocked}, {"filled", filled}});
        }
        for (const auto& port : row->ScrewPorts()) {
            if (!port) continue;
            // The screw's id is read through the pointer, so a port marked filled but holding no
            // screw is reported as empty.
            const bool filled = port->IsFilled && port->Screw;
            ports.push_back({{"screw", filled ? nlohmann::json(port->Screw->screwId) : nlohmann::json(nullptr)},
                             {"scale", std::round(double(port->node().LocalScale().x) * 1000) / 1000}});
        }
    }
    reply["boxes"] = boxes;
    reply["ports"] = ports;
}

// A tap on a screw's head where the board reports it: down, and up a frame later.
void CommandScrew(const std::vector<std::string>& args, nlohmann::json& reply) {
    // A fraction is cut off, so 12.7 asks for screw 12.
    const int id = int(NumberArg(args, 0, "a screw's id"));
    const ScrewManager* manager = FindInScenes<ScrewManager>();
    if (!manager) throw CommandError("no screw puzzle is running");
    for (const auto& screw : manager->Screws()) {
        if (!screw || screw->screwId != id) continue;
        const nlohmann::json pixel = ScrewPixel(*screw);
        if (pixel.is_null()) throw CommandError("no camera shows the screw");
        // The reply says where the tap went, not what it did; the screw's new state has to be read
        // with `board`.
        reply["pixel"] = pixel;
        Input::Feed(InputEvent::Down(float(pixel[0]), float(pixel[1])));
        StepFrame();
        Input::Feed(InputEvent::Up());
        StepFrame();
        return;
    }
    throw CommandError(fmt::format("no screw {} in this level", id));
}

// A screw puzzle in any scene takes precedence over a block level, and the two replies have
// different keys.
void CommandBoard(const std::vector<std::string>&, nlohmann::json& reply) {
    if (const ScrewPuzzleController* screwPuzzle = FindInScenes<ScrewPuzzleController>())
        return ScrewPuzzleBoard(*screwPuzzle, reply);
    const Board board = Board::Find();
    // Without a level the reply holds just these two nulls: no seconds, blocks or pixels.
    if (!board.level) {
        reply["level"] = nullptr;
        reply["state"] = nullptr;
        return;
    }
    reply["level"] = SharedAssets::CurrentLevel().Value();
    const GameStateMachine* machine = FindInScenes<GameStateMachine>();
    reply["state"] = machine ? nlohmann::json(EnumName(machine->CurrentState())) : nlohmann::json(nullptr);
    reply["seconds"] = ShownSeconds();
    nlohmann::json blocks = nlohmann::json::array();
    // Nested blocks and those already done are left out; a block still disintegrating but not done
    // stays in, marked as leaving.
    for (BaseBlock* block : board.level->GetAllInChildren<BaseBlock>())
        if (!IsInnerBlock(*block) && !block->blockProperty.IsDone()) blocks.push_back(BlockJson(*block, board));
    reply["blocks"] = blocks;
    // One pixel per cell, row by row: with 4 columns, cell 1,2 is entry 2 * 4 + 1 = 9. Cells
    // without a tile have an entry too, or this sum would not hold.
    nlohmann::json pixels = nlohmann::json::array();
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.columns; ++c) {
            const Vec2 pixel = Board::Pixel(board.World(c, r));
            pixels.push_back({std::lround(pixel.x), std::lround(pixel.y)});
        }
    reply["pixels"] = pixels;
}

// Splits at the first comma, so "1.5,3" is column 1.5, row 3, while "1,2,3" fails because "2,3" is
// not a number. The range is not checked: a cell may lie off the board.
Vec2 CellArg(const std::string& word) {
    const auto comma = word.find(',');
    if (comma == std::string::npos) throw CommandError(fmt::format("\"{}\" is not a cell C,R", word));
    const std::vector<std::string> parts{word.substr(0, comma), word.substr(comma + 1)};
    return {float(NumberArg(parts, 0, "a cell's column")), float(NumberArg(parts, 1, "a cell's row"))};
}

// One event, one frame, so successive touches never share a frame.
void Touch(InputEvent event) {
    Input::Feed(std::move(event));
    StepFrame();
}

void CommandDrag(const std::vector<std::string>& args, nlohmann::json&) {
    if (args.size() < 2) throw CommandError("drag needs at least two cells");
    std::vector<Vec2> cells;
    // Every word is parsed before the first touch, so a mistyped cell fails the command with no
    // finger down.
    for (const auto& word : args) cells.push_back(CellArg(word));
    const Board board = Board::Find();
    if (!board.level) throw CommandError("no level is on the board");
    // The grid is read once for the whole drag, but the camera is asked again for each point, so
    // the touches follow a camera that moves meanwhile.
    auto pixelAt = [&](Vec2 cell) { return Board::Pixel(board.World(cell.x, cell.y)); };
    const Vec2 start = pixelAt(cells[0]);
    Touch(InputEvent::Down(start.x, start.y));
    for (size_t i = 1; i < cells.size(); ++i) {
        const double length = glm::length(cells[i] - cells[i - 1]);
        // Speed is the same in all directions: 0,0 to 3,4 is 5 cells, so 0.5 s or 30 frames. The
        // small subtraction stops float error from adding a frame to an exact count, and a cell
        // given twice still takes one frame.
        const int frames = std::max(1, int(std::ceil(length * kSecondsPerCell / kStep - 1e-9)));
        // Starts at 1 because the previous cell has already been touched, and ends at a share of
        // 1, exactly on the next cell.
        for (int f = 1; f <= frames; ++f) {
            const Vec2 at = pixelAt(glm::mix(cells[i - 1], cells[i], float(f) / float(frames)));
            Touch(InputEvent::Move(at.x, at.y));
        }
    }
    StepFor(kRestSeconds);
    Touch(InputEvent::Up());
    StepFor(kSettleSeconds);
}

}  // namespace

// Assigns by name, so an entry already in the map under one of these names is replaced.
void AddBoardCommands(std::map<std::string, CommandHandler>& commands) {
    commands["board"] = CommandBoard;
    commands["drag"] = CommandDrag;
    commands["screw"] = CommandScrew;
}
