/*
 * Turns physics callbacks into wired events for objects of one tag. The collision and trigger
 * handlers both feed Enter and Exit, which keep the list of current contacts; OnUpdate prunes that
 * list and raises the stay event from it.
 */
#include "DevTools/Tools/ContactEvents.h"

#include <algorithm>

#include "DevTools/Tools/ObjectTag.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Collision.h"

namespace Kestrun::Tools {

bool ContactEventBase::Matches(const Collider& other) const { return TagOf(other.node()) == tagToCompare; }

void ContactEventBase::Enter(Collider& other) {
    if (!Matches(other)) return;
    _touching.push_back({Handle<Collider>(other), Time::Frame()});
    eventEnter.Invoke();
}

void ContactEventBase::Exit(Collider& other) {
    const auto found = std::find_if(_touching.begin(), _touching.end(),
                                    [&](const Contact& contact) { return contact.collider == &other; });
    // The contact goes whatever the tag is now; only the exit event depends on it.
    if (found != _touching.end()) _touching.erase(found);
    if (Matches(other)) eventExit.Invoke();
}

void ContactEventBase::OnUpdate() {
    // A collider that left the world (destroyed, disabled, deactivated) drops its contact without an exit.
    std::erase_if(_touching, [](const Contact& contact) { return !contact.collider || !contact.collider->InWorld(); });
    int staying = 0;
    for (const Contact& contact : _touching)
        if (contact.sinceFrame < Time::Frame()) ++staying;
    // Invoked after the loop over the contacts, because an action may change the list, for example
    // by disabling this component. Two contacts from frame 10 and one from frame 11 give two calls
    // in frame 11.
    for (int i = 0; i < staying; ++i) eventStay.Invoke();
}

void CollisionEventHandler::OnCollisionEnter(const Collision& collision) {
    if (collision.collider) Enter(*collision.collider);
}

void CollisionEventHandler::OnCollisionExit(const Collision& collision) {
    if (collision.collider) Exit(*collision.collider);
}

void TriggerEventHandler::OnTriggerEnter(Collider& other) {
    Log::Info("Trigger");
    Enter(other);
}

}  // namespace Kestrun::Tools
