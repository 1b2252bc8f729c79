// The game in a window: the mouse is a finger, and the frame loop is paced at the target frame rate.

#include "App/Launch.h"
#include "Platform/Core/Host.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"

int main(int argc, char** argv) {
    LaunchOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options, false)) return *exitCode;
    std::string error;
    if (!Boot(argv[0], options, error)) {
        fmt::print(stderr, "tintgate: {}\n", error);
        return 1;
    }
    Host::RunWindowLoop([](double seconds) { Engine::Step(seconds); }, [] { DrawFrame(); });
    Shutdown();
    return 0;
}
