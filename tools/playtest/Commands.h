#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// One command of playtest: its words after the name, and a reply to fill. Throwing CommandError fails the command.
using CommandHandler = std::function<void(const std::vector<std::string>& args, nlohmann::json& reply)>;

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The fixed step of playtest's clocks.
inline constexpr double kStep = 1.0 / 60.0;

/// Steps the game by whole frames for at least `seconds`, drawing each frame when asked to.
void StepFor(double seconds);
/// Steps one frame.
void StepFrame();
/// Draws the current frame (for shot, and every frame with --draw).
void Draw();
void SetDrawEveryFrame(bool draw);

/// Every command by name.
std::map<std::string, CommandHandler> MakeCommands();
/// The commands that read and touch the board.
void AddBoardCommands(std::map<std::string, CommandHandler>& commands);

/// Reads a number, or fails the command naming what was expected.
double NumberArg(const std::vector<std::string>& args, size_t index, const char* what);
