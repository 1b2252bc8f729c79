#pragma once

#include "Platform/Core/Math.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"

class FakeScrew;

/// The screw of the game: it counts the parts in front of it, wiggles in place when any is there, and otherwise
/// lets go of its part and leaves for its slot.
class BasicScrew : public BaseScrew {
public:
    /// The capsule that looks for parts ahead reaches this far beyond the screw's own length.
    static constexpr float kLookAhead = 10;
    /// Its radius against the screw's diameter.
    static constexpr float kRadiusShare = 0.45f;
    /// A concave part is felt with a short capsule moved along the forward.
    static constexpr float kConcaveCastLength = 0.01f;
    /// The wiggle goes out a little past the gap to the part in the way, and back, twice.
    static constexpr float kWiggleReach = 1.3f;
    static constexpr float kWiggleSeconds = 0.5f;
    static constexpr float kSlerpShare = 1.f / 3;
    static constexpr float kSettledDot = 0.999999f;

    /// The layers of the parts that can stand in a screw's way.
    unsigned checkObstacleLayer = 0;

    void Loose(int screwId, GameEnum::GameFaction faction, ScrewBoxSlot* screwBoxSlot) override;
    void Loose(int screwId, GameEnum::GameFaction faction, ScrewBoxSlot* screwBoxSlot, bool isCheckObstacles) override;
    using BaseScrew::CountBlockingObjects;
    int CountBlockingObjects(bool isIncludeHiddenScrew) override;
    /// The editor's quick test of the prefab alone: 1 when a part other than its own lies just ahead; nothing
    /// calls it.
    int CountBlockingObjectsPrefabMode();
    /// No part in the way any more; nothing calls it.
    bool IsValidToLoose() const { return NumberBlockingObjects() <= 0; }
    Vec3 ObstacleHitPointWorld() const { return _obstacleHitPointWorld; }

protected:
    void OnUpdate() override;

private:
    void PlayFailedWiggle();

    Vec3 _obstacleHitPointWorld{0};
};
