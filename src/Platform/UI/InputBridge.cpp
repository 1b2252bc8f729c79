/*
 * Turns each frame's input events into pointer events for the interface, then marks the fingers
 * that came down on it.
 */
#include "Platform/UI/InputBridge.h"

#include <vector>

#include "Platform/Input/Input.h"
#include "Platform/Scene/Engine.h"
#include "Platform/UI/EventSystem.h"

namespace {
// Kinds without a pointer phase give nullopt and are left out.
std::optional<PointerEvent::Phase> PhaseOf(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::Down: return PointerEvent::Phase::Down;
        case InputEvent::Kind::Move: return PointerEvent::Phase::Move;
        case InputEvent::Kind::Up: return PointerEvent::Phase::Up;
        case InputEvent::Kind::Cancel: return PointerEvent::Phase::Cancel;
        default: return std::nullopt;
    }
}

void ForwardTouches() {
    std::vector<PointerEvent> pointers;
    for (const InputEvent& event : Input::Events())
        if (auto phase = PhaseOf(event.kind)) pointers.push_back({event.fingerId, event.pixel, *phase});
    if (pointers.empty()) return;
    // This must come before the query below, which asks about touches just processed. Marking
    // happens on Down, so a finger that slides onto the interface later is not marked here.
    EventSystem::Process(pointers);
    for (const PointerEvent& pointer : pointers)
        if (pointer.phase == PointerEvent::Phase::Down && EventSystem::IsPointerOverUI(pointer.finger))
            Input::MarkOverUI(pointer.finger);
}
}  // namespace

void ConnectInputToInterface() { Engine::AddHook(Engine::Phase::Input, "interface input", ForwardTouches); }
