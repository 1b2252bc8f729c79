// playtest: the same game as the window, driven by commands on standard input and a fixed clock.

#include <fmt/core.h>

#include <iostream>
#include <string>

#include "App/Launch.h"
#include "Commands.h"
#include "Platform/Core/Log.h"

namespace {
// Runs of blanks count as one, and there is no quoting, so a single argument cannot contain a
// space. Dropping '\r' lets input with Windows line ends work.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has unspecified content, so it is cleared before the next word.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

void Reply(const nlohmann::json& reply) {
    std::cout << reply.dump() << std::endl;  // one flushed line per command
}
}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    bool drawEveryFrame = false;
    // A value here means the process ends now with that code, before anything is booted.
    if (auto exitCode = ParseCommandLine(argc, argv, options, true, &drawEveryFrame)) return *exitCode;
    std::string error;
    if (!Boot(argv[0], options, error)) {
        fmt::print(stderr, "playtest: {}\n", error);
        return 1;
    }
    SetDrawEveryFrame(drawEveryFrame);
    StepFrame();  // the first scene loads in the first frame

    const auto commands = MakeCommands();
    bool allSucceeded = true;
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto words = Words(line);
        // Blank lines and comments get no reply, so a caller matching replies to lines must not
        // count them.
        if (words.empty() || words[0].starts_with('#')) continue;
        nlohmann::json reply = {{"ok", true}};
        // Failures that handlers log without throwing show up only in this count; a rise during
        // the command turns it into a failure.
        const int failedBefore = Log::FailedHandlers();
        auto command = commands.find(words[0]);
        try {
            if (command == commands.end()) throw CommandError(fmt::format("unknown command \"{}\"", words[0]));
            command->second(std::vector<std::string>(words.begin() + 1, words.end()), reply);
            if (Log::FailedHandlers() > failedBefore) throw CommandError("a handler failed (see the log)");
        } catch (const std::exception& e) {
            // Replaces the whole reply, so fields filled in before the failure are dropped.
            reply = {{"ok", false}, {"error", e.what()}};
        }
        if (!reply["ok"].get<bool>()) allSucceeded = false;
        Reply(reply);
    }
    Shutdown();
    // Read after Shutdown, so a handler that failed during boot or shutdown also makes the exit
    // code 1.
    return allSucceeded && Log::FailedHandlers() == 0 ? 0 : 1;
}
