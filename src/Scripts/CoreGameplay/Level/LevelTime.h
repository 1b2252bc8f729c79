#pragma once

#include <string_view>

#include "Platform/Scene/Component.h"

/// The time limit of one level, on the level's own object: while enabled it answers the hub's level-time query, with
/// the remote per-level time taking the place of the designed one when that is set.
class LevelTime : public Component {
public:
    /// The level's time limit in seconds, as designed.
    int totalSeconds = 300;

    /// The remote time for the level this object is named after when it is positive, else `totalSeconds`.
    int ReturnTime();
    /// The first run of decimal digits in `levelString` ("Level 12" gives 12); 0 when it holds none.
    static int GetLevelNumber(std::string_view levelString);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
