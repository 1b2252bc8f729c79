// The screw levels' files: what the loader refuses, naming the field at fault, and the shipped levels against the
// rules a level must keep to be played: every colour in threes per phase, and two colours with three screws free at
// the start of every phase, so that the first boxes fill.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Content/ScrewPuzzle/ScrewLevelBuilder.h"
#include "Content/ScrewPuzzle/ScrewLevelFile.h"
#include "Platform/Core/Assets.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "ScrewPuzzle/Screws/MultiPhaseScrew.h"

namespace {

std::vector<std::string> Faults(const std::string& text) {
    std::vector<std::string> faults;
    EXPECT_FALSE(ParseScrewLevelFile(text, "ScrewLevels/099.json", faults)) << text;
    return faults;
}

bool Mentions(const std::vector<std::string>& faults, const std::string& piece) {
    for (const auto& fault : faults)
        if (fault.find(piece) != std::string::npos) return true;
    return false;
}

std::string OnePart(const std::string& screws, const std::string& extra = "") {
    return R"({"parts": [{"shape": "box", "size": [4, 4, 1], "position": [0, 0, 0])" + extra + R"(, "screws": [)" +
           screws + "]}]}";
}

const std::string kThreeRed = R"({"id": 1, "colour": "Red", "at": [0, 0, -0.5]},
                                 {"id": 2, "colour": "Red", "at": [1, 0, -0.5]},
                                 {"id": 3, "colour": "Red", "at": [-1, 0, -0.5]})";

TEST(ScrewLevelFileTest, RefusesWhatCouldNotBePlayedNamingTheField) {
    struct Case {
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {R"({"parts": [{"shape": "blob", "position": [0, 0, 0]}]})", "parts[0].shape: \"blob\" is not a shape"},
        {OnePart(kThreeRed, R"(, "sise": [1, 1, 1])"), "parts[0].sise: no field has this name"},
        {OnePart(R"({"id": 1, "colour": "Red", "at": [0, 0, -0.5]}, {"id": 2, "colour": "Red", "at": [1, 0, -0.5]})"),
         "phase 0: 2 Red screws; every colour needs a multiple of 3"},
        {OnePart(R"({"id": 1, "colour": "DarkGreen", "at": [0, 0, -0.5]})"), "is not a screw colour"},
        {OnePart(R"({"id": 1, "colour": "Red", "at": [0, 0, -0.5]}, {"id": 1, "colour": "Red", "at": [1, 0, -0.5]},
                    {"id": 3, "colour": "Red", "at": [-1, 0, -0.5]})"),
         "1 is given to another screw too"},
        {OnePart(kThreeRed + R"(, {"id": 4, "colour": "Blue", "at": [0, 1, -0.5], "phase": 2},
                                 {"id": 5, "colour": "Blue", "at": [1, 1, -0.5], "phase": 2},
                                 {"id": 6, "colour": "Blue", "at": [-1, 1, -0.5], "phase": 2})"),
         "phase 1 has no screw"},
        {OnePart(R"({"id": 1, "colour": "Red", "at": [0, 0, -0.5], "facing": [0, 0, 0]})"), "must point somewhere"},
        {R"({"parts": []})", "the model holds no screw"},
        {R"({"phases": [{"phase": 1, "cameraSize": 9}], "parts": [{"shape": "box", "position": [0, 0, 0],
             "screws": [)" +
             kThreeRed + "]}]}",
         "phases[0].phase: 1 is not a phase after the first"},
        {"{not json", "ScrewLevels/099.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto faults = Faults(c.text);
        EXPECT_TRUE(Mentions(faults, c.fault)) << (faults.empty() ? "no fault" : faults.front());
    }
}

// Every shipped level loads, and at the start of each of its phases two colours have three screws with nothing at
// all in front of them: the colours of the first boxes.
TEST(ScrewLevelFileTest, ShippedLevelsOpenEveryPhaseWithTwoColoursOfThreeFreeScrews) {
    Assets::SetRoots(Assets::DefaultRoot(""));
    Physics::Install();
    SceneManager::Register("Levels", [](Scene&) {});
    SceneManager::Load("Levels");
    Engine::Step(1 / 60.0);
    const int count = ScrewLevelCount();
    EXPECT_GE(count, 6);
    for (int number = 1; number <= count; ++number) {
        SCOPED_TRACE(number);
        auto level = LoadScrewLevelFile(ScrewLevelFilePath(number));
        ASSERT_TRUE(level);
        EXPECT_FALSE(level->object.empty()) << "say what the model is";
        Node& model = SceneManager::Instantiate(ScrewModelTemplate(std::make_shared<const ScrewLevelFile>(*level)));
        Engine::Step(1 / 60.0);
        std::map<int, std::map<std::string, int>> free;
        int screws = 0;
        for (BaseScrew* screw : model.GetAllInChildren<BaseScrew>()) {
            ++screws;
            const auto* phased = dynamic_cast<MultiPhaseScrew*>(screw);
            // A screw of a later phase lies flat until its phase opens, and is counted as it will stand then.
            screw->node().SetLocalScale(1);
            if (screw->CountBlockingObjects(true) == 0)
                ++free[phased ? phased->phase : 0][std::string(EnumName(screw->Faction()))];
        }
        EXPECT_EQ(screws, level->ScrewCount());
        for (int phase = 0; phase < level->PhaseCount(); ++phase) {
            int colours = 0;
            for (const auto& [colour, n] : free[phase]) colours += n >= 3;
            EXPECT_GE(colours, 2) << "phase " << phase;
        }
        Destroy(model);
        Engine::Step(1 / 60.0);
    }
    Engine::Reset();
}

}  // namespace
