#pragma once

// A screw level as its designer writes it (assets/ScrewLevels/NNN.json; docs/screw-puzzle.md describes the format),
// checked where it is loaded: a level that could not be played as written is refused, with its file and the field
// at fault named.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Scripts/Data/GameEnum.h"

/// The shapes a part can take. A ring and an arch are hollow: what lies in their hollow is not behind them.
enum class PartShape { Box, Cylinder, Sphere, Cone, Wedge, Ring, Arch };

/// A screw as placed: where its head sits on the part and the way it comes out, in the model's space.
struct LevelScrew {
    int id = 0;
    GameEnum::GameFaction colour = GameEnum::GameFaction::Red;
    Vec3 at{0};
    Vec3 facing{0, 0, -1};
    /// The phase that reveals it; 0 for a level in one phase.
    int phase = 0;
};

/// A part of the model and the screws that hold it.
struct LevelPart {
    std::string name;
    PartShape shape = PartShape::Box;
    /// Box and wedge: the whole size. Arch: width, height and depth.
    Vec3 size{1};
    /// Cylinder, sphere, cone, ring (to the middle of its tube).
    float radius = 0.5f;
    /// Cylinder and cone, along the part's y.
    float height = 1;
    /// Ring: its tube's radius. Arch: its legs' and top's thickness.
    float thickness = 0.2f;
    /// A box's rounded edges.
    float round = 0.15f;
    Vec3 position{0};
    /// Euler angles in degrees.
    Vec3 rotation{0};
    Vec4 colour{1};
    std::vector<LevelScrew> screws;

    bool IsConcave() const { return shape == PartShape::Ring || shape == PartShape::Arch; }
};

/// The camera of a phase after the first.
struct LevelPhaseCamera {
    int phase = 1;
    float cameraSize = 8;
};

struct ScrewLevelFile {
    static constexpr float kDefaultCameraSize = 8;
    static constexpr int kMaxScrewId = 9999;

    std::string name;
    /// What the model is, for the designer and the tests.
    std::string object;
    /// The model's camera at the start: half the height it shows, in world units.
    float cameraSize = kDefaultCameraSize;
    /// The model turns slowly by itself when left alone.
    bool autoRotate = true;
    std::vector<LevelPart> parts;
    std::vector<LevelPhaseCamera> phases;

    /// The number of phases: 1 plus the highest screw phase.
    int PhaseCount() const;
    int ScrewCount() const;
    bool IsMultiPhase() const { return PhaseCount() > 1; }
};

/// Reads and checks a level from its text; `name` names it in the faults, which are added to `faults`.
std::optional<ScrewLevelFile> ParseScrewLevelFile(std::string_view text, std::string name,
                                                  std::vector<std::string>& faults);
/// Loads a level by its asset path, logging its faults; nothing when it is missing or refused.
std::optional<ScrewLevelFile> LoadScrewLevelFile(std::string_view relativePath);
/// "ScrewLevels/007.json" for 7.
std::string ScrewLevelFilePath(int number);
/// How many levels ship: 001, 002 ... up to the first missing number.
int ScrewLevelCount();
