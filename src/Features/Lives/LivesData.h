#pragma once

#include <string>
#include <tuple>

#include "Kit/Utility/InvariantText.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Time.h"

/// The lives the block game spends, saved under "USER_LIVES_DATA" as {"CurrentLives": int, "LastReplenishTime":
/// date text}. One record is shared for the run (GamePersistentVariable::livesData), so every view reads the lives
/// the controller holds.
struct LivesData {
    /// The lives the player has; nothing caps it (bought lives may go past the full count).
    int currentLives = 0;
    /// The older refill's last step, in the invariant date form; kept as text because the file stores it so.
    std::string lastReplenishTime;

    LivesData() = default;
    LivesData(int lives, DateTime replenished)
        : currentLives(lives), lastReplenishTime(InvariantText::FromDate(replenished)) {}

    int CurrentLives() const { return currentLives; }
    void SetCurrentLives(int lives) { currentLives = lives; }
    /// The last refill of the older refill; the minimum date when the text cannot be read.
    DateTime LastReplenishTime() const { return InvariantText::ToDate(lastReplenishTime).value_or(DateTime{}); }
    void SetLastReplenishTime(DateTime time) { lastReplenishTime = InvariantText::FromDate(time); }

    static constexpr auto Fields() {
        using fields_detail::Field;
        return std::make_tuple(Field<int LivesData::*>{"CurrentLives", &LivesData::currentLives},
                               Field<std::string LivesData::*>{"LastReplenishTime", &LivesData::lastReplenishTime});
    }
};
