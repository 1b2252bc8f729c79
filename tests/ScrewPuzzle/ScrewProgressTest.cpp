// An unfinished screw level kept in the save file: what a save writes, how a relaunch puts the level back as it was
// and can still be won, and when the record goes.

#include "ScrewSceneFixture.h"
#include "Scripts/Utility/DataUtility.h"

namespace screw_test {
namespace {

// Four colours, each of three free screws, so that some wait in ports while others fill boxes.
const char* kFourColours = R"({
  "autoRotate": false,
  "parts": [
    {"name": "Board", "shape": "box", "size": [8, 6.5, 0.6], "position": [0, 0, 0], "colour": "#F2C56B",
     "screws": [
       {"id": 1, "colour": "Red", "at": [-3, 2.4, -0.3]}, {"id": 2, "colour": "Red", "at": [0, 2.4, -0.3]},
       {"id": 3, "colour": "Red", "at": [3, 2.4, -0.3]}, {"id": 4, "colour": "Blue", "at": [-3, 0.8, -0.3]},
       {"id": 5, "colour": "Blue", "at": [0, 0.8, -0.3]}, {"id": 6, "colour": "Blue", "at": [3, 0.8, -0.3]},
       {"id": 7, "colour": "Green", "at": [-3, -0.8, -0.3]}, {"id": 8, "colour": "Green", "at": [0, -0.8, -0.3]},
       {"id": 9, "colour": "Green", "at": [3, -0.8, -0.3]}, {"id": 10, "colour": "Yellow", "at": [-3, -2.4, -0.3]},
       {"id": 11, "colour": "Yellow", "at": [0, -2.4, -0.3]}, {"id": 12, "colour": "Yellow", "at": [3, -2.4, -0.3]}
     ]},
    {"name": "Pane", "shape": "box", "size": [8, 3, 0.2], "position": [0, -1.6, -4], "colour": "#FFFFFF"}
  ]
})";

// The order of the tests matters: a screw that left with its full box is inactive but still done,
// so asking IsDone first would report it as in a box.
const char* StateOf(const BaseScrew& screw) {
    if (!screw.node().ActiveInHierarchy()) return "Gone";
    if (screw.IsDone()) return screw.IsInScrewPort() ? "InPort" : "InBox";
    return "InModel";
}

class ScrewProgressTest : public ScrewSceneTest {
protected:
    // Keyed by screw id, so two runs compare whole with ==. Null entries are skipped, which leaves
    // a destroyed screw out of the map.
    std::map<int, std::string> States() const {
        std::map<int, std::string> states;
        for (const auto& screw : manager->Screws())
            if (screw) states[screw->screwId] = StateOf(*screw);
        return states;
    }
    // Reads the saved record anew on each call; the fallback is an empty record, whose ScrewsData
    // tests false.
    LevelProgressData Record() const { return DataUtility::Load(progress->SaveKey(), LevelProgressData{}); }

    /// Takes screws out, one a second, into open boxes of their colour, else into a port while two are free, until
    /// the level is won; false when no screw can go.
    bool PlayToWin() {
        // At most 60 steps of 1.5 s, 90 s of play. A step that finds no screw still waits, giving
        // moving screws and changing boxes time to open a way; a win or a loss ends the loop
        // early.
        for (int step = 0; step < 60 && controller->CurrentState() == ScrewPuzzleController::State::Playing; ++step) {
            BaseScrew* pick = nullptr;
            // Screws with an open box of their colour go first, because they use up no port.
            for (const auto& screw : manager->Screws())
                if (screw && !screw->IsDone() && !screw->IsMoving() && screw->node().ActiveInHierarchy() &&
                    boxes->CheckAvailableScrewBoxes(screw->Faction(), false)) {
                    pick = screw.Get();
                    break;
                }
            // With five ports a screw goes only while 0, 1 or 2 are filled, which leaves two free
            // after it; needing the last free port would lose the level. The size is cast to int
            // before the subtraction, so a row shorter than two cannot wrap round.
            if (!pick && FilledPorts() < int(boxes->ScrewPorts().size()) - 2)
                for (const auto& screw : manager->Screws())
                    if (screw && !screw->IsDone() && !screw->IsMoving() && screw->node().ActiveInHierarchy()) {
                        pick = screw.Get();
                        break;
                    }
            if (pick) pick->Select();
            Seconds(1.5);
        }
        // Lets the last screw settle and the controller change state before the result is read.
        Seconds(4);
        return controller->CurrentState() == ScrewPuzzleController::State::Win;
    }
};

TEST_F(ScrewProgressTest, ARelaunchedLevelStandsAsItWasSavedAndCanBeWon) {
    Start({kFourColours});
    // Red fills its box and goes; a blue screw waits in its box; a green and a yellow one in ports.
    for (int id : {1, 2, 3, 4, 7, 10}) Tap(id);
    Seconds(6);
    const auto saved = States();
    // Fatal checks that the setup reached the mix it is meant to save; without them the comparison
    // after the relaunch could pass on a simpler level.
    ASSERT_EQ(saved.at(1), "Gone");
    ASSERT_EQ(saved.at(4), "InBox");
    progress->SaveLevelData();
    EXPECT_EQ(progress->SaveKey(), "Screws Data_1");

    // Stands for quitting the game. The fixture's pointers are stale from here until Start finds
    // the new objects, while the temporary folder lives on for the whole test.
    Engine::Reset();
    Start({kFourColours});
    Seconds(4);
    EXPECT_EQ(States(), saved) << "every screw is back where it was";
    // The red screws are inactive after the relaunch too, so their state reads "Gone"; this checks
    // separately that they still count as done.
    for (int id : {1, 2, 3}) EXPECT_TRUE(Screw(id)->IsDone()) << id;
    // The shared count and the ports themselves are restored state that must agree, since the
    // rules read the count.
    EXPECT_EQ(SharedAssets::ScrewBoxes().NumScrewInScrewPorts, FilledPorts());
    EXPECT_TRUE(PlayToWin());
    EXPECT_FALSE(Record().ScrewsData) << "a won level's record is cleared";
}

TEST_F(ScrewProgressTest, AScrewThatIsGoneIsLeftOutOfTheRecordAloneAndARestartClearsIt) {
    Start({kFourColours});
    Tap(4);
    Seconds(3);
    Destroy(Screw(2)->node());
    Frames(1);
    progress->SaveLevelData();
    const LevelProgressData record = Record();
    ASSERT_TRUE(record.ScrewsData);
    // The list keeps an entry for each of the level's twelve screws, and the destroyed one is an
    // empty optional rather than a shorter list. Adding has_value() as 0 or 1 therefore gives 11.
    ASSERT_EQ(record.ScrewsData->size(), 12u);
    int written = 0;
    for (const auto& screw : *record.ScrewsData) written += screw.has_value();
    EXPECT_EQ(written, 11) << "only the screw that is gone is missing";
    EXPECT_EQ(record.ScrewBoxesData.size(), 4u);

    controller->Restart();
    // Read before any further frame is stepped, so the record must go within Restart itself, not
    // once play begins.
    EXPECT_FALSE(Record().ScrewsData) << "a restarted level starts afresh";
    UntilPlaying();
}

TEST_F(ScrewProgressTest, ADamagedRecordStartsTheLevelAfresh) {
    struct Case {
        const char* name;
        std::function<void(const std::string& key)> damage;
    };
    const Case cases[] = {
        {"not a record", [](const std::string& key) { DataUtility::Save(key, std::string("garbage")); }},
        {"a screw of another level",
         [](const std::string& key) {
             // Well formed apart from the screw: the row has its four boxes, but no screw of this
             // level has id 77.
             LevelProgressData record;
             record.ScrewsData = std::vector<std::optional<ScrewData>>{ScrewData{77, 0, true, false, false}};
             record.ScrewBoxesData.assign(4, {});
             DataUtility::Save(key, record);
         }},
        {"a short box row",
         [](const std::string& key) {
             // The screw list is present though empty, which differs from a record without one,
             // and the row has two boxes where the level has four.
             LevelProgressData record;
             record.ScrewsData = std::vector<std::optional<ScrewData>>{};
             record.ScrewBoxesData.assign(2, {});
             DataUtility::Save(key, record);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key is built from the constants because progress is only found by Start, and the
        // damage must be in place before the level loads.
        c.damage(GameConstants::LevelKey(GameConstants::SCREWS_DATA, 1));
        Start({kFourColours});
        const auto colours = BoxColours();
        EXPECT_EQ(std::count(colours.begin(), colours.end(), "locked"), 2) << "two fresh boxes and two locked ones";
        for (const auto& [id, state] : States()) EXPECT_EQ(state, "InModel") << id;
        // Unloads the scene so that the next case starts from its own damaged record.
        Engine::Reset();
    }
}

}  // namespace
}  // namespace screw_test
