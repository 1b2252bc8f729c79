#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/UIEvent.h"

class Collider;

namespace Kestrun::Tools {

/// Shared by the two contact handlers: runs wired actions when an object of one tag starts, keeps and stops touching.
/// "Keeps touching" is heard once a frame for each such object, from the frame after it started.
class ContactEventBase : public Component {
public:
    std::string tagToCompare = "Player";
    UIEvent<> eventEnter;
    UIEvent<> eventExit;
    UIEvent<> eventStay;

protected:
    void Enter(Collider& other);
    void Exit(Collider& other);
    void OnUpdate() override;
    void OnDisable() override { _touching.clear(); }

private:
    struct Contact {
        Handle<Collider> collider;
        int64_t sinceFrame = 0;
    };
    bool Matches(const Collider& other) const;
    std::vector<Contact> _touching;
};

/// Contact events for solid contacts.
class CollisionEventHandler : public ContactEventBase {
protected:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

/// Contact events for trigger zones; every entry is logged.
class TriggerEventHandler : public ContactEventBase {
protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { Exit(other); }
};

}  // namespace Kestrun::Tools
