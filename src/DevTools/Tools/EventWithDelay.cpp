/*
 * Waits out the delay of chosen list entries, then invokes their actions. The enable and start
 * hooks go through Trigger to the public DoEvents or DoEvent, and these end in StartDelay, which
 * ties the wait to this component so that OnDisable can stop it.
 */
#include "DevTools/Tools/EventWithDelay.h"

#include "Platform/Scene/Routine.h"

namespace Kestrun::Tools {

void EventWithDelay::OnEnable() {
    if (triggerOnEnable) Trigger();
}

void EventWithDelay::OnStart() {
    if (triggerOnStart) Trigger();
}

void EventWithDelay::OnDisable() { Routines::StopAll(*this); }

void EventWithDelay::Trigger() {
    if (!Enabled()) return;
    if (all)
        DoEvents();
    else
        DoEvent(eventIndex);
}

void EventWithDelay::DoEvents() {
    if (!Enabled()) return;
    for (size_t i = 0; i < events.size(); ++i) StartDelay(i);
}

void EventWithDelay::DoEvent(int index) {
    if (!Enabled() || index < 0 || size_t(index) >= events.size()) return;
    StartDelay(size_t(index));
}

void EventWithDelay::DoEvent(const std::string& name) {
    if (!Enabled()) return;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].name == name) {
            StartDelay(i);
            return;
        }
    }
}

void EventWithDelay::StartDelay(size_t index) {
    // By index, not by reference: the builder may still grow the list while delays run.
    Routines::After(*this, events[index].delay, [this, index] {
        // The delay was read at the start, but the entry is looked up now, so one removed
        // meanwhile is skipped.
        if (index < events.size()) events[index].onDoEvent.Invoke();
    });
}

}  // namespace Kestrun::Tools
