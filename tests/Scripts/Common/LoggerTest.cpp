/*
 * Runs each logging call with a sink in place and compares the line, its level and the prefix the
 * logger remembers from that call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Platform/Core/Log.h"
#include "Scripts/Common/Logger.h"

namespace {

TEST(LoggerTest, LinesCarryTheMarkerAndTheAreaWithTwoSpacesBeforeTheBracket) {
    using Level = Log::Level;
    struct Case {
        // The call is stored and not run, so that it happens only once the sink is set.
        std::function<void()> write;
        Level level;
        std::string line, prefix;
    };
    const Case cases[] = {
        {[] { Logger::Log("Consent not required"); }, Level::Info, ">>> Consent not required", ">>> "},
        {[] { Logger::Log("Consent not required", LogPrefix::GDPR); }, Level::Info, ">>>  [GDPR]: Consent not required",
         ">>>  [GDPR]: "},
        {[] { Logger::LogWarning("Rewarded shown", LogPrefix::Max); }, Level::Warning, ">>>  [Max]: Rewarded shown",
         ">>>  [Max]: "},
        {[] { Logger::LogError("", LogPrefix::Yandex); }, Level::Error, ">>>  [Yandex]: ", ">>>  [Yandex]: "},
        {[] { Logger::LogError("EnterLoseState: 0"); }, Level::Error, ">>> EnterLoseState: 0", ">>> "},
    };
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        std::string line;
        Level level = Level::Info;
        // Captures variables that live for one pass of the loop, so it is replaced on the next
        // pass and removed after the last.
        Log::SetSink([&](Level l, std::string_view text) {
            level = l;
            line = text;
        });
        c.write();
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(level, c.level) << c.line;
        EXPECT_EQ(Logger::prefix, c.prefix) << "the latest call's prefix";
    }
    Log::SetSink(nullptr);
    // Three marker characters, two spaces, five for [Max], a colon and a space make 12.
    EXPECT_EQ(Logger::GetPrefix(LogPrefix::Max).size(), 12u);
}

}  // namespace
