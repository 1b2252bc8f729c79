/*
 * Implements the argument-free observer list, plus the tag and callability checks that payload
 * lists run before changing their own sets. The operators here never compare tags.
 */
#include "Kit/ObserverSystem/Observable.h"

#include <fmt/core.h>

#include "Kit/Logger/LogSystem.h"
#include "Platform/Core/EnumNames.h"

Observable<>::Observable(ObserverType type) : _ObserverType(type) {}

Observable<>& Observable<>::operator+=(Action action) {
    if (Callable(bool(action))) AddObserver(std::move(action));
    return *this;
}

Observable<>& Observable<>::operator-=(const Action& action) {
    // Matching uses the key alone, so a key-only handler, which `+=` refuses, works here.
    RemoveObserver(action);
    return *this;
}

void Observable<>::Fire() {
    // The loop holds its own copies, so an action that unsubscribes itself is not destroyed
    // mid-call.
    for (auto& action : _actions.Snapshot()) action();
}

// Handlers of destroyed owners are left out but keep their slots until a raise drops them.
int Observable<>::Count() const { return _actions.LiveCount(); }

bool Observable<>::Validate(ObserverType type) const {
    if (type == _ObserverType) return true;
    LogWarning(type);
    return false;
}

bool Observable<>::Callable(bool callable) {
    if (!callable) handler_detail::WarnUncallable();
    return callable;
}

void Observable<>::LogWarning(ObserverType type) const {
    LogSystem::Log(LogType::Warning,
                   fmt::format("<color=red>ERROR: </color> Registering/Un-Registering Invalid Observer of type '{}', "
                               "type must be '{}'",
                               EnumName(type), EnumName(_ObserverType)));
}
