// The stand-ins' settings and the analytics journal: what a stand-in reads of its section, and the journal's lines
// and rotation.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Core/Assets.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Services/AnalyticsJournal.h"
#include "Platform/Services/StandIns.h"
#include "Platform/TempFolder.h"

namespace {

// The defaults differ from what a blank read would give, so the test can tell a value that was
// read from one left alone: the file turns fill off and does not mention loadSeconds, which must
// stay 1.
struct AdvertSettings {
    bool fill = true;
    float loadSeconds = 1;
    NAMED_FIELDS(AdvertSettings, fill, loadSeconds)
};

// Parses the file line by line. A missing file gives an empty list, while a line that is not valid
// JSON throws and so fails the test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace

TEST(StandInsTest, EachStandInReadsItsOwnSectionAndKeepsDefaultsForTheRest) {
    TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "Services");
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // the settings are read.
    std::ofstream(assets.Path() / "Services/stand_ins.json")
        << R"({"network": {"online": false}, "adverts": {"fill": false}, "device": {"freeMemoryKb": 90000}})";
    Assets::SetRoots(assets.Path());
    AdvertSettings adverts;
    EXPECT_TRUE(StandIns::Read("adverts", adverts));
    EXPECT_FALSE(adverts.fill);
    EXPECT_FLOAT_EQ(adverts.loadSeconds, 1);
    EXPECT_FALSE(StandIns::Online());
    EXPECT_EQ(StandIns::FreeMemoryKb(), 90000);
    AdvertSettings missing;
    EXPECT_FALSE(StandIns::Read("consent", missing));

    // A stand-in answers later, on the main loop; a negative delay is a service that never answers.
    Tracked service;
    int answers = 0;
    // Forty steps are about 0.67 s, past the 0.5 s delay. The never-answering call would add 10,
    // so a wrong answer shows up as 11 rather than passing for a second ordinary one.
    StandIns::AnswerLater(service, 0.5f, [&] { ++answers; });
    StandIns::AnswerLater(service, -1, [&] { answers += 10; });
    EXPECT_EQ(answers, 0);
    for (int i = 0; i < 40; ++i) Engine::Step(1 / 60.0);
    EXPECT_EQ(answers, 1);
    Engine::Reset();
}

TEST(AnalyticsJournalTest, WritesALineACallAndRotatesPastItsSize) {
    TempFolder data;
    Assets::SetDataFolder(data.Path());
    AnalyticsJournal::Write("firebase", "level_start", {{"level", int64_t(3)}, {"at", "top"}, {"value", 0.25}});
    AnalyticsJournal::Write("adjust", "session");
    auto lines = Lines(data.Path() / AnalyticsJournal::kFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"service", "firebase"},
                                        {"event", "level_start"},
                                        {"parameters", {{"level", 3}, {"at", "top"}, {"value", 0.25}}}}));
    // A call without parameters still writes the key, with an empty object.
    EXPECT_EQ(lines[1]["parameters"], nlohmann::json::object());

    const std::string filler(4096, 'x');
    // The size is checked before each write, so the loop leaves the file at or just past the
    // limit, and the next write is the one that has to rotate.
    while (std::filesystem::file_size(data.Path() / AnalyticsJournal::kFile) <
           uintmax_t(AnalyticsJournal::kRotateBytes))
        AnalyticsJournal::Write("firebase", "filler", {{"text", filler}});
    AnalyticsJournal::Write("firebase", "after");
    lines = Lines(data.Path() / AnalyticsJournal::kFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "after");
    EXPECT_TRUE(std::filesystem::exists(data.Path() / AnalyticsJournal::kRotatedFile));
}
