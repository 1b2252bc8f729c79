// How hard a screw level is from its number, and the levels that open in phases: the events of a phase's end, the
// zoom, and the progress bar's milestones, built again for every level.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ScrewPuzzle/Difficulty/LevelDifficultyCalculatorUltility.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelManager.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelUI.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseMilestoneUI.h"
#include "ScrewPuzzle/Screws/MultiPhaseScrew.h"
#include "ScrewSceneFixture.h"
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"

namespace screw_test {
namespace {

TEST(LevelDifficultyTest, PhasesFollowTheLevelsWeightAndNumber) {
    struct Case {
        int level;
        float multiplier;
        std::vector<LevelPhase> phases;
    };
    // Each end is written as 1 minus a share: level 1 expects 1 - 0.164 = 0.836 and level 6
    // expects 1 - 0.184 = 0.816, so five levels of number move the boundary by 0.02. Wherever
    // there are phases, the last one ends at 1.
    const Case cases[] = {
        {1, 1.25f, {{0, 1 - 0.164f}, {6, 1}}},
        {6, 1.25f, {{0, 1 - 0.184f}, {6, 1}}},  // the same weight as level 1, a little harder by its number
        {2, 1.25f, {{0, 1 - 0.124f}, {7, 1}}},
        {4, 1.25f, {{0, 1 - 0.408f}, {7, 1}}},
        {300, 1.25f, {{0, 1 - 0.82f}, {7, 1}}},
        {400, 1.25f, {}},                    // base 1.02: past every boundary
        {2, 1.0f, {{0, 1 - 0.2f}, {6, 1}}},  // base exactly 0.1 fails the strict test at the hardest phase
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const auto configuration =
            LevelDifficultyCalculatorUltility::GenerateScrewBoxDifficultyTemplate(c.level, c.multiplier);
        // Fatal on purpose: the loop below indexes the generated list by the expected size, so a
        // shorter list would be read past its end. Level 400 expects no phases and skips the loop.
        ASSERT_EQ(configuration.LevelPhases().size(), c.phases.size());
        for (size_t i = 0; i < c.phases.size(); ++i) {
            EXPECT_EQ(configuration.LevelPhases()[i].PhaseIndex, c.phases[i].PhaseIndex);
            EXPECT_NEAR(configuration.LevelPhases()[i].EndProgress, c.phases[i].EndProgress, 1e-5f);
        }
        EXPECT_EQ(configuration.AdsScrewBoxDifficultyLevelModifier(), -99);
        EXPECT_EQ(configuration.ScrewPortFactionDifficultyModifier(), 0);
    }
}

// Two phases: three red screws first, then three blue and three green ones; the second phase zooms out.
std::string TwoPhases(int firstCount) {
    // Ids run on through both loops, so the first phase holds 1 to firstCount and the second the
    // rest up to 9. With 3 the colours are Red, then Green and Yellow; with 6 they are Red and
    // Blue, then Green. Keep firstCount a multiple of three from 3 to 9: below 3 the second loop
    // would index past the colour array.
    std::string screws;
    const char* colours[] = {"Red", "Blue", "Green", "Yellow"};
    int id = 1;
    for (int i = 0; i < firstCount; ++i)
        screws +=
            fmt::format(R"({{"id": {}, "colour": "{}", "at": [{}, 1.5, -0.3]}},)", id++, colours[i / 3], -3 + i * 1.0);
    for (int i = 0; i < 9 - firstCount; ++i)
        screws += fmt::format(R"({{"id": {}, "colour": "{}", "at": [{}, -1.5, -0.3], "phase": 1}},)", id++,
                              colours[2 + i / 3], -3 + i * 1.0);
    // Both loops end each screw with a comma, and JSON allows none after the last. There are nine
    // screws in total, so the string is not empty here.
    screws.pop_back();
    return fmt::format(R"({{"autoRotate": false, "phases": [{{"phase": 1, "cameraSize": 10}}],
      "parts": [{{"shape": "box", "size": [8, 5, 0.6], "position": [0, 0, 0], "colour": "#F2C56B",
                 "screws": [{}]}}]}})",
                       screws);
}

TEST_F(ScrewSceneTest, APhasesLastScrewOpensTheNextPhaseZoomsAndRebuildsTheBarForEachLevel) {
    Start({TwoPhases(3), TwoPhases(6)});
    auto* bar = Find<MultiPhaseLevelUI>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->MilestoneCount(), 2);
    // Collects the marks anew on each call, so after a level change it reads the rebuilt ones and
    // holds no pointer to an old one. A missing mark throws from at().
    auto milestoneX = [&](int index) {
        std::vector<float> xs;
        for (const auto* mark : bar->container->node().GetAllInChildren<MultiPhaseMilestoneUI>(true))
            xs.push_back(mark->node().LocalPosition().x);
        return xs.at(size_t(index));
    };
    // Positions count from the container's middle, so a share p lies at p * width - width / 2: 3
    // of 9 gives -width / 6, and the full bar gives the right edge.
    const float width = bar->container->Size().x;
    EXPECT_NEAR(milestoneX(0), width / 3 - width / 2, 1) << "3 of 9 screws";
    EXPECT_NEAR(milestoneX(1), width / 2, 1);
    for (int id = 4; id <= 9; ++id) EXPECT_TRUE(Screw(id)->IsLocked()) << id;

    // One list for all three events, so the comparison below checks their order as well as their
    // values.
    std::vector<std::string> heard;
    Tracked listener;
    MultiPhaseLevelManager::phaseCompletedEvent +=
        {&listener, "completed", [&](int phase) { heard.push_back(fmt::format("completed {}", phase)); }};
    MultiPhaseLevelManager::switchPhaseEvent +=
        {&listener, "switch", [&](int phase) { heard.push_back(fmt::format("switch {}", phase)); }};
    MultiPhaseLevelManager::zoomCameraEvent +=
        {&listener, "zoom", [&](float size) { heard.push_back(fmt::format("zoom {}", size)); }};
    Tap(4);  // locked: not loosened before its phase opens
    Frames(2);
    EXPECT_FALSE(Screw(4)->IsMoving());
    for (int id = 1; id <= 3; ++id) Tap(id);
    Seconds(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"completed 0", "switch 1", "zoom 10"}));
    EXPECT_NEAR(Find<GameplayCamera>()->TargetOrthographicSize(), 10, 1e-4f);
    for (int id = 4; id <= 9; ++id) EXPECT_FALSE(Screw(id)->IsLocked()) << id;
    // BoxColours writes "-" for a place in the row without a box, so a count of zero means that
    // each place is filled again.
    Seconds(2.5);
    const auto colours = BoxColours();
    EXPECT_EQ(std::count(colours.begin(), colours.end(), "-"), 0) << "the freed positions get boxes";

    // The scene stays loaded, so the same bar must drop its old marks: keeping them would give a
    // count of 4. The first mark moves from -width / 6 to +width / 6.
    controller->StartLevel(2);
    UntilPlaying();
    EXPECT_EQ(bar->MilestoneCount(), 2) << "the next level's bar is its own";
    EXPECT_NEAR(milestoneX(0), width * 2 / 3 - width / 2, 1) << "6 of 9 screws";
    // The events are static while the handlers write to a local list, so each handler is removed
    // by its key before that list goes out of scope.
    MultiPhaseLevelManager::phaseCompletedEvent -= HandlerKey(&listener, "completed");
    MultiPhaseLevelManager::switchPhaseEvent -= HandlerKey(&listener, "switch");
    MultiPhaseLevelManager::zoomCameraEvent -= HandlerKey(&listener, "zoom");
}

}  // namespace
}  // namespace screw_test
