#pragma once

#include <string>

#include "Platform/Core/Time.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

/// The time left until local midnight, published every second as "HH:MM:SS" and answered on request while enabled.
class DayTimer : public Component {
public:
    static constexpr float kInterval = 1;

    /// The time left in the day at `now`, whole seconds, as "HH:MM:SS"; never "24:00:00" or a 60th second.
    static std::string FormatRemaining(DateTime now);

    /// Seconds until the next local midnight.
    double remainingTime = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Publish();
    std::string Answer() { return _text; }

    std::string _text;
    RoutineId _every;
};
