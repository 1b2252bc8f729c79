/*
 * Runs LogSystem's writers through a table of device settings and records what reaches the log's
 * sink. The typed form writes on a desktop, and on a device only when ShowLogsOnDevice is set; the
 * untyped forms write regardless. Each row sets both switches, runs one write and compares the
 * level and text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Kit/Logger/LogSystem.h"
#include "Platform/Core/Log.h"

namespace {

TEST(LogSystemTest, TheTypedFormIsQuietOnAPhoneUnlessSwitchedOnAndTheOthersAlwaysWrite) {
    using Level = Log::Level;
    struct Case {
        const char* what;
        bool onDevice, showLogsOnDevice;
        std::function<void()> write;
        // Empty means the sink must not be called.
        std::optional<Level> written;
    };
    // Error and Warning keep their level, while Assert, Exception and Log all arrive as Info.
    const Case cases[] = {
        {"error on a desktop", false, false, [] { LogSystem::Log(LogType::Error, "m"); }, Level::Error},
        {"warning on a desktop", false, false, [] { LogSystem::Log(LogType::Warning, "m"); }, Level::Warning},
        {"assert on a desktop", false, false, [] { LogSystem::Log(LogType::Assert, "m"); }, Level::Info},
        {"exception on a desktop", false, false, [] { LogSystem::Log(LogType::Exception, "m"); }, Level::Info},
        {"log on a desktop", false, false, [] { LogSystem::Log(LogType::Log, "m"); }, Level::Info},
        {"warning on a phone", true, false, [] { LogSystem::Log(LogType::Warning, "m"); }, std::nullopt},
        {"error on a phone", true, false, [] { LogSystem::Log(LogType::Error, "m"); }, std::nullopt},
        {"warning on a phone switched on", true, true, [] { LogSystem::Log(LogType::Warning, "m"); }, Level::Warning},
        {"LogWarning on a phone", true, false, [] { LogSystem::LogWarning("m"); }, Level::Warning},
        {"LogError on a phone", true, false, [] { LogSystem::LogError("m"); }, Level::Error},
        {"Log on a phone", true, false, [] { LogSystem::Log("m"); }, Level::Info},
    };
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        std::optional<Level> written;
        std::string text;
        Log::SetSink([&](Level level, std::string_view line) {
            written = level;
            text = line;
        });
        // The switches are static, so both are set for each row, or one row's setting would carry
        // into the next.
        LogSystem::RunningOnDevice = c.onDevice;
        LogSystem::ShowLogsOnDevice = c.showLogsOnDevice;
        c.write();
        EXPECT_EQ(written, c.written) << c.what;
        if (written) {
            EXPECT_EQ(text, "m") << c.what;
        }
    }
    // The last sink refers to locals of the loop body; left in place, a later log line would write
    // through dangling references.
    Log::SetSink(nullptr);
}

}  // namespace
