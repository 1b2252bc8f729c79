/*
 * Carries out playtest's commands by feeding input events to the game and stepping it at a fixed
 * rate. MakeCommands builds the table of handlers, which read numbers through NumberArg and fail
 * by throwing CommandError. Game frames run in StepFrame, called directly or through StepFor and
 * Touch. Each step and each draw leaves a timing sample, which `stats` sums up and empties.
 * Handlers that look at the interface rebuild its layout first, so names and rectangles match the
 * game's current state.
 */
#include "Commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "App/Launch.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/ObserverSystem/Subscriptions.h"
#include "Kit/UIView/UIViewController.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"

namespace {
// While false, frames are updated but not drawn, and drawing happens only when `shot` asks for it.
bool drawEveryFrame = false;
// In milliseconds of real time. Update and frame samples grow by one per step, so an hour of game
// time adds 216000 to each until `stats` empties them; draw samples grow only when a frame is
// drawn.
std::vector<double> updateSamples, drawSamples, frameSamples;
int mostDrawCalls = 0;  // the most of any frame drawn since the last `stats`

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Sorts the caller's samples in place and then empties them, so each summary covers the time since
// the one before. No samples gives zeros, not nulls.
nlohmann::json Summary(std::vector<double>& samples) {
    if (samples.empty()) return {{"median", 0}, {"p99", 0}, {"max", 0}};
    std::sort(samples.begin(), samples.end());
    // Picks a sample by rank without interpolating: of 200, the p99 is index 198, and the median
    // of 4 is index 2, the upper of the middle pair. The min keeps the index inside the vector.
    auto at = [&](double q) { return samples[std::min(samples.size() - 1, size_t(q * double(samples.size())))]; };
    nlohmann::json summary = {{"median", at(0.5)}, {"p99", at(0.99)}, {"max", samples.back()}};
    samples.clear();
    return summary;
}

void Touch(InputEvent event) {
    Input::Feed(std::move(event));
    StepFrame();
}

void CommandWait(const std::vector<std::string>& args, nlohmann::json&) {
    const double seconds = NumberArg(args, 0, "seconds");
    // Zero is accepted and still runs one frame, since StepFor never runs fewer.
    if (seconds < 0 || seconds > 24 * 3600) throw CommandError("wait takes 0 to 86400 seconds");
    StepFor(seconds);
}

// Only presses: the finger stays down across later commands until `up` names it. Without a third
// word it is finger 0, as in `move` and `up`.
void CommandDown(const std::vector<std::string>& args, nlohmann::json&) {
    Touch(InputEvent::Down(float(NumberArg(args, 0, "x")), float(NumberArg(args, 1, "y")),
                           args.size() > 2 ? int(NumberArg(args, 2, "finger")) : 0));
}

void CommandMove(const std::vector<std::string>& args, nlohmann::json&) {
    Touch(InputEvent::Move(float(NumberArg(args, 0, "x")), float(NumberArg(args, 1, "y")),
                           args.size() > 2 ? int(NumberArg(args, 2, "finger")) : 0));
}

void CommandUp(const std::vector<std::string>& args, nlohmann::json&) {
    Touch(InputEvent::Up(args.empty() ? 0 : int(NumberArg(args, 0, "finger"))));
}

// Interface ---------------------------------------------------------------------------------------------------------

std::string PathOf(const Node& node) {
    // Built from the node upwards by prepending, so the root comes first, as in "Canvas/Shop/Buy".
    std::string path = node.Name();
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
    return path;
}

// An element without a refName goes by its full path, so moving or renaming any node above it
// changes the name a script must use.
template <class Element>
std::string NameOf(const Element& element) {
    return element.refName.empty() ? PathOf(element.node()) : element.refName;
}

nlohmann::json RectJson(const Rect& rect) {
    return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
}

// The same card can stand in two places at once (the shop's offers in the shop and under an offer opened over it),
// so a name may be shared: the one a finger can reach is the one meant, as `ui` reports it tappable.
std::optional<UI::ButtonInfo> FindButton(const std::string& name) {
    // Brings the buttons up to date with whatever changed since the last layout; otherwise a tap
    // could aim at an old rectangle.
    UI::RebuildLayout();
    std::optional<UI::ButtonInfo> found;
    for (const auto& info : UI::VisibleButtons())
        if (NameOf(*info.button) == name) {
            if (info.tappable) return info;
            // Remembers the first match that cannot be tapped, which lets the caller tell a
            // blocked button from a missing one.
            if (!found) found = info;
        }
    return found;
}

void CommandTap(const std::vector<std::string>& args, nlohmann::json& reply) {
    if (args.empty()) throw CommandError("tap needs a button's name");
    auto button = FindButton(args[0]);
    if (!button) throw CommandError(fmt::format("no visible button \"{}\"", args[0]));
    if (!button->tappable) throw CommandError(fmt::format("\"{}\" is not tappable", args[0]));
    const Vec2 centre{button->rect.x + button->rect.width / 2, button->rect.y + button->rect.height / 2};
    // Press and release each get a frame of their own, both at the button's centre.
    Touch(InputEvent::Down(centre.x, centre.y));
    Touch(InputEvent::UpAt(centre.x, centre.y));
    reply["at"] = {std::lround(centre.x), std::lround(centre.y)};
}

// The views open now, bottom to top, by name.
std::vector<std::string> OpenViews() {
    // An id that is active but has no bound view yet is left out, so `until` does not take it for
    // open.
    std::vector<std::string> names;
    for (int i = 0; i < SceneManager::Count(); ++i)
        for (const auto& root : SceneManager::At(i).Roots())
            if (const auto* views = root->GetInChildren<UIViewController>())
                for (Views id : views->ActiveViewIds())
                    if (views->BoundView(id)) names.emplace_back(EnumName(id));
    return names;
}

void CommandUntil(const std::vector<std::string>& args, nlohmann::json& reply) {
    if (args.empty()) throw CommandError("until needs a view's or a button's name");
    const double limit = args.size() > 1 ? NumberArg(args, 1, "seconds") : 30.0;
    // Checks before it steps, so something already open replies with 0 and runs no frame. The
    // tolerance keeps the last check at the limit despite the error of repeated adding: a limit of
    // 0.05 s gives four checks, at 0, 1, 2 and 3 frames.
    for (double waited = 0; waited <= limit + 1e-9; waited += kStep) {
        const auto views = OpenViews();
        const bool viewOpen = std::find(views.begin(), views.end(), args[0]) != views.end();
        // The name is tried as a view and as a button, and either ends the wait. A button that is
        // visible but not tappable does not.
        if (auto button = FindButton(args[0]); viewOpen || (button && button->tappable)) {
            reply["seconds"] = waited;
            return;
        }
        StepFrame();
    }
    throw CommandError(fmt::format("\"{}\" did not open or become tappable in {} s", args[0], limit));
}

void CommandUi(const std::vector<std::string>&, nlohmann::json& reply) {
    UI::RebuildLayout();
    nlohmann::json buttons = nlohmann::json::array(), texts = nlohmann::json::array();
    for (const auto& info : UI::VisibleButtons())
        buttons.push_back({{"name", NameOf(*info.button)}, {"rect", RectJson(info.rect)}, {"tappable", info.tappable}});
    for (const auto& info : UI::VisibleTexts())
        texts.push_back({{"name", NameOf(*info.text)}, {"text", info.value}, {"rect", RectJson(info.rect)}});
    reply["views"] = OpenViews();
    reply["buttons"] = std::move(buttons);
    reply["texts"] = std::move(texts);
}

void CommandType(const std::vector<std::string>& args, nlohmann::json&) {
    if (!EventSystem::Focused()) throw CommandError("no field has the focus");
    std::string text;
    // The line was split at blanks, so words are joined again with single spaces; a run of spaces
    // in the command is not preserved.
    for (const auto& word : args) text += (text.empty() ? "" : " ") + word;
    Input::Feed(InputEvent::Typed(text));
    EventSystem::TypeText(text);
    StepFrame();
}

void CommandClock(const std::vector<std::string>& args, nlohmann::json& reply) {
    // Shifts the wall clock by an amount, not to a time, and a negative number shifts it back. No
    // frame runs here, so the game first meets the new time in the next step.
    Time::ShiftWall(NumberArg(args, 0, "seconds"));
    reply["now"] = Time::Wall().ToIso();
}

void CommandPause(const std::vector<std::string>&, nlohmann::json&) {
    // The frame that follows runs with the game already paused, so the reply comes after the game
    // has had a step in that state.
    Engine::SetPaused(true);
    StepFrame();
}

void CommandResume(const std::vector<std::string>&, nlohmann::json&) {
    Engine::SetPaused(false);
    StepFrame();
}

void CommandShot(const std::vector<std::string>& args, nlohmann::json& reply) {
    if (args.empty()) throw CommandError("shot needs a file name");
    // Earlier frames may have been stepped without drawing, so the current one is drawn first.
    // This also adds a draw sample to the next `stats`.
    Draw();
    std::string error;
    if (!Display::SaveScreenshot(args[0], error)) throw CommandError(error);
    reply["file"] = args[0];
}

// The one command that does not act through touches: it asks for a view by its id, as a button of a view not built
// yet would.
void CommandShow(const std::vector<std::string>& args, nlohmann::json& reply) {
    if (args.empty()) throw CommandError("show needs a view's name");
    const auto names = EnumNames(Views{});
    const auto found = std::find(names.begin(), names.end(), args[0]);
    if (found == names.end()) throw CommandError(fmt::format("no view is named \"{}\"", args[0]));
    // The position in the name list is cast back to the id, which holds only while the values of
    // Views count up from 0 in the order of their names.
    EventManager::DoFireShowViewEvent({Views(found - names.begin())});
    StepFrame();
    reply["view"] = args[0];
}

void CommandStats(const std::vector<std::string>&, nlohmann::json& reply) {
    reply["objects"] = SceneManager::NodeCount();
    reply["tweens"] = Tween::Count();
    reply["routines"] = Routines::Count();
    reply["subscriptions"] = Subscriptions::Count();
    const auto& frame = Renderer::Stats();
    const auto interface = UI::Stats();
    // Scene and interface are counted separately by their renderers, so the two are added here, as
    // Draw does for the maximum.
    reply["drawCalls"] = frame.drawCalls + interface.drawCalls;
    reply["triangles"] = frame.triangles + interface.triangles;
    reply["updateMs"] = Summary(updateSamples);
    reply["drawMs"] = Summary(drawSamples);
    reply["frameMs"] = Summary(frameSamples);
    reply["mostDrawCalls"] = std::exchange(mostDrawCalls, 0);
}
}  // namespace

double NumberArg(const std::vector<std::string>& args, size_t index, const char* what) {
    if (index >= args.size()) throw CommandError(fmt::format("missing {}", what));
    try {
        size_t used = 0;
        const double value = std::stod(args[index], &used);
        // stod stops at the first character it cannot use, so "12px" would pass as 12 without the
        // length check. Infinity and NaN parse as well and are refused here. Throwing inside the
        // try gives all bad input the same message.
        if (used != args[index].size() || !std::isfinite(value)) throw std::invalid_argument("");
        return value;
    } catch (const std::exception&) {
        throw CommandError(fmt::format("{} must be a number, not \"{}\"", what, args[index]));
    }
}

void SetDrawEveryFrame(bool draw) { drawEveryFrame = draw; }

void Draw() {
    const auto start = std::chrono::steady_clock::now();
    DrawFrame();
    Display::Present();  // waits until the GPU has finished, so the time is the frame's whole cost
    drawSamples.push_back(Milliseconds(start));
    mostDrawCalls = std::max(mostDrawCalls, Renderer::Stats().drawCalls + UI::Stats().drawCalls);
}

void StepFrame() {
    const auto start = std::chrono::steady_clock::now();
    Engine::Step(kStep);
    updateSamples.push_back(Milliseconds(start));
    if (drawEveryFrame) Draw();
    frameSamples.push_back(Milliseconds(start));  // the whole frame, its update and its drawing
}

void StepFor(double seconds) {
    // Rounds up, so 0.04 s (2.4 frames) becomes 3. The small subtraction keeps a quotient a hair
    // above a whole number from costing an extra frame.
    const int64_t frames = std::max<int64_t>(1, int64_t(std::ceil(seconds / kStep - 1e-9)));
    for (int64_t i = 0; i < frames; ++i) StepFrame();
}

std::map<std::string, CommandHandler> MakeCommands() {
    std::map<std::string, CommandHandler> commands{
        {"wait", CommandWait},   {"down", CommandDown},   {"move", CommandMove},     {"up", CommandUp},
        {"clock", CommandClock}, {"pause", CommandPause}, {"resume", CommandResume}, {"shot", CommandShot},
        {"stats", CommandStats}, {"tap", CommandTap},     {"until", CommandUntil},   {"ui", CommandUi},
        {"type", CommandType},   {"show", CommandShow},
    };
    AddBoardCommands(commands);
    return commands;
}
