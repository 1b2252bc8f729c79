/*
 * Queues input events and, once a frame, turns them into the touches, keys, wheel and mouse
 * position that the queries answer from. Feed only appends; BeginFrame ages the touches of the
 * last frame, then hands the queue to Apply in order until an event has to wait. All of it lives
 * in one State, where a touch and its last frame position share an index, so both lists must grow
 * and shrink together.
 */
#include "Platform/Input/Input.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Services/Device.h"

namespace {

/// A second touch counts as another tap when it comes down this soon after the last one lifted, and this near it.
constexpr double kTapSeconds = 0.3;
constexpr float kTapSlopPoints = 24;

struct LastTap {
    Vec2 position{0};
    // Far in the past, so the first touch does not pass for a second tap.
    double time = -1e9;
    int count = 0;
};

struct State {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> applied;
    std::vector<Touch> touches;
    std::vector<Vec2> lastFramePositions;  // beside `touches`: where each finger was as the previous frame ended
    std::vector<int> keysDown;
    Vec2 mouse{0};
    float wheel = 0;
    LastTap lastTap;
};

State& Get() {
    static State state;
    return state;
}

int IndexOf(int fingerId) {
    auto& touches = Get().touches;
    for (size_t i = 0; i < touches.size(); ++i)
        if (touches[i].fingerId == fingerId) return int(i);
    return -1;
}

void PlaceTouch(int index, const InputEvent& event) {
    Touch& touch = Get().touches[index];
    touch.windowPosition = event.pixel;
    touch.position = event.position;
    // Measured from the end of the previous frame, not from the last event: with x at 10 then,
    // moves to 14 and 20 in one frame leave a delta of 10.
    touch.deltaPosition = touch.position - Get().lastFramePositions[index];
    touch.time = Time::RealNow();
}

int TapCount(Vec2 position) {
    const LastTap& last = Get().lastTap;
    // At a DpiScale of 2 the slop is 48 pixels. A touch 0.2 s after the last lift and 30 pixels
    // away then gets last.count + 1; one 60 pixels away starts again at 1.
    const bool near = glm::distance(position, last.position) <= kTapSlopPoints * Device::DpiScale();
    return Time::RealNow() - last.time <= kTapSeconds && near ? last.count + 1 : 1;
}

void Begin(const InputEvent& event) {
    Touch touch{.fingerId = event.fingerId, .phase = TouchPhase::Began, .tapCount = TapCount(event.position)};
    Get().touches.push_back(touch);
    // The starting point doubles as the last frame position, so a new touch has a delta of zero;
    // PlaceTouch reads this entry and needs it in place.
    Get().lastFramePositions.push_back(event.position);
    PlaceTouch(int(Get().touches.size()) - 1, event);
}

void End(int index, const InputEvent& event) {
    Touch& touch = Get().touches[index];
    PlaceTouch(index, event);
    touch.phase = event.kind == InputEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    // A canceled touch is no tap and leaves lastTap as it was.
    if (touch.phase == TouchPhase::Ended) Get().lastTap = {touch.position, touch.time, touch.tapCount};
}

/// Applies one event; false when it must wait for the next frame so that a phase of its finger is not lost.
bool Apply(InputEvent& event) {
    State& state = Get();
    const int index = event.IsTouch() ? IndexOf(event.fingerId) : -1;
    Touch* touch = index >= 0 ? &state.touches[index] : nullptr;
    if (event.IsTouch() && !event.hasPixel && touch) event.pixel = touch->windowPosition;
    event.position = Input::ToScreen(event.pixel);

    switch (event.kind) {
        case InputEvent::Kind::Down:
            // The finger lifted earlier in this frame and its touch stays listed until AgeTouches,
            // so the new touch waits.
            if (touch && !touch->IsDown()) return false;
            if (touch) {
                event.kind = InputEvent::Kind::Move;  // a lift went missing: the finger is simply somewhere else
                return Apply(event);
            }
            Begin(event);
            break;
        case InputEvent::Kind::Move:
            if (!touch || !touch->IsDown()) return true;  // a stray move: nothing is touching
            PlaceTouch(index, event);
            // A move in the frame of the touch updates the point but keeps Began for the game to
            // see.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            break;
        case InputEvent::Kind::Up:
        case InputEvent::Kind::Cancel:
            if (!touch || !touch->IsDown()) return true;
            if (touch->phase == TouchPhase::Began) return false;
            End(index, event);
            break;
        case InputEvent::Kind::Hover: break;
        case InputEvent::Kind::Wheel: state.wheel += event.amount; break;
        case InputEvent::Kind::Key: state.keysDown.push_back(event.key); break;
        case InputEvent::Kind::Text: break;
    }
    // Keys, wheel events and lifts without a point may carry the default fingerId 0, so hasPixel
    // keeps them from moving the mouse.
    if (event.hasPixel && (event.kind == InputEvent::Kind::Hover || event.fingerId == 0)) state.mouse = event.position;
    state.applied.push_back(std::move(event));
    return true;
}

/// Lifted fingers leave; the others stand still until an event says otherwise.
void AgeTouches() {
    State& state = Get();
    // Backwards, so that an erase shifts only entries already visited.
    for (size_t i = state.touches.size(); i-- > 0;) {
        if (!state.touches[i].IsDown()) {
            state.touches.erase(state.touches.begin() + long(i));
            state.lastFramePositions.erase(state.lastFramePositions.begin() + long(i));
        }
    }
    for (size_t i = 0; i < state.touches.size(); ++i) {
        state.touches[i].phase = TouchPhase::Stationary;
        state.touches[i].deltaPosition = Vec2(0);
        state.lastFramePositions[i] = state.touches[i].position;
    }
}

}  // namespace

void Input::Install() {
    Get() = State{};
    Engine::AddHook(Engine::Phase::Input, "input", &Input::BeginFrame);
}

void Input::Feed(InputEvent event) { Get().queue.push_back(std::move(event)); }

void Input::CancelAll() {
    for (const Touch& touch : Get().touches)
        if (touch.IsDown()) Feed(InputEvent::Cancel(touch.fingerId));
}

void Input::BeginFrame() {
    State& state = Get();
    // Ageing must come first: after the queue is applied it would turn a fresh Began into
    // Stationary.
    AgeTouches();
    state.applied.clear();
    state.keysDown.clear();
    state.wheel = 0;
    // Stops at the first event that must wait, which keeps the queue in order. For Down and Up of
    // one new finger fed together, Down is applied now; next frame the touch ages to Stationary
    // and Up goes through.
    size_t done = 0;
    while (done < state.queue.size() && Apply(state.queue[done])) ++done;
    state.queue.erase(state.queue.begin(), state.queue.begin() + long(done));
}

int Input::TouchCount() { return int(Get().touches.size()); }
const Touch& Input::GetTouch(int index) { return Get().touches.at(size_t(index)); }
std::span<const Touch> Input::Touches() { return Get().touches; }

const Touch* Input::FindTouch(int fingerId) {
    const int index = IndexOf(fingerId);
    return index < 0 ? nullptr : &Get().touches[index];
}

Vec2 Input::MousePosition() { return Get().mouse; }

bool Input::GetMouseButton(int button) {
    const Touch* touch = button == 0 ? FindTouch(0) : nullptr;
    return touch && touch->IsDown();
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* touch = button == 0 ? FindTouch(0) : nullptr;
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* touch = button == 0 ? FindTouch(0) : nullptr;
    // Also true for a canceled touch; the lifted touch is listed for one frame, then AgeTouches
    // drops it.
    return touch && !touch->IsDown();
}

bool Input::AnyKeyDown() {
    if (!Get().keysDown.empty()) return true;
    return std::any_of(Get().touches.begin(), Get().touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

bool Input::GetKeyDown(int code) {
    const auto& keys = Get().keysDown;
    return std::find(keys.begin(), keys.end(), code) != keys.end();
}

float Input::WheelDelta() { return Get().wheel; }
std::span<const InputEvent> Input::Events() { return Get().applied; }

void Input::MarkOverUI(int fingerId) {
    const int index = IndexOf(fingerId);
    if (index >= 0) Get().touches[index].overUI = true;
}

bool Input::IsOverUI(int fingerId) {
    const Touch* touch = FindTouch(fingerId);
    return touch && touch->overUI;
}

bool Input::IsAnyOverUI() {
    return std::any_of(Get().touches.begin(), Get().touches.end(),
                       [](const Touch& t) { return t.IsDown() && t.overUI; });
}

// The flip undoes itself: at a height of 1080, y 200 becomes 880 and 880 becomes 200.
Vec2 Input::ToScreen(Vec2 windowPixel) { return {windowPixel.x, float(Device::ScreenHeight()) - windowPixel.y}; }
