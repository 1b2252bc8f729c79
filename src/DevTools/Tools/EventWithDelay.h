#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/UI/UIEvent.h"

namespace Kestrun::Tools {

/// Runs wired actions after delays in game time: all of them, one by index or one by name, when enabled, before the
/// first frame or when asked. Pending delays stop when the component is disabled.
class EventWithDelay : public Component {
public:
    /// One delayed action.
    struct vEventWithDelayObject {
        std::string name = "EventName";
        float delay = 0;  // seconds of game time
        UIEvent<> onDoEvent;
    };

    bool triggerOnStart = false;
    bool triggerOnEnable = false;
    /// What the triggers start: every entry, or only the one at eventIndex.
    bool all = false;
    int eventIndex = 0;
    std::vector<vEventWithDelayObject> events;

    /// Starts the delay of every entry at once.
    virtual void DoEvents();
    /// Starts the delay of the entry at `index`; nothing when there is no such entry.
    virtual void DoEvent(int index);
    /// Starts the delay of the first entry of that exact name; nothing when none has it.
    virtual void DoEvent(const std::string& name);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Trigger();
    void StartDelay(size_t index);
};

}  // namespace Kestrun::Tools
