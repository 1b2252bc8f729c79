#include <gtest/gtest.h>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/TempFolder.h"
#include "Scripts/Data/DataAssetInitializer.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/UserResourcesManager.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Widgets/RewardCollectingUI.h"
#include "Scripts/Utility/DataUtility.h"

namespace {

using Counts = std::vector<int>;

class UserResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
        Assets::SetDataFolder(folder.Path());
    }

    std::filesystem::path SaveFile() const { return folder / "Game Local Data.json"; }
    std::string FileText() const { return TempFolder::ReadFile(SaveFile()); }
    void WriteRecord(const std::string& record) const {
        TempFolder::WriteFile(SaveFile(), "{\"Current Level\": \"9\", \"User Resources\": " + record + "}");
    }
    UserResources Saved() const { return DataUtility::Load(GameConstants::USER_RESOURCES, UserResources{-1, {}, -1}); }
    /// Puts a folder where the save file was, so that reading it fails; gives back the file's text.
    std::string BreakReading() const {
        std::string text = FileText();
        std::filesystem::remove(SaveFile());
        std::filesystem::create_directory(SaveFile());
        return text;
    }
    void MendReading(const std::string& text) const {
        std::filesystem::remove_all(SaveFile());
        TempFolder::WriteFile(SaveFile(), text);
    }

    TempFolder folder;
    std::vector<std::string> errors;
    UserResourcesObserver observer;
};

TEST_F(UserResourcesTest, ANewPlayerStartsWith400CoinsTwoOfEachBoosterAndFiveLives) {
    const UserResources newPlayer{400, {2, 2, 2, 2, 2, 2}, 5};
    EXPECT_TRUE(observer.Load());
    EXPECT_EQ(observer.UserResources(), newPlayer);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));  // nothing to lengthen, nothing saved yet

    observer.ChangeCoin(-500);  // no lower bound
    EXPECT_EQ(FileText(), R"({
  "User Resources": "{\"CoinQuantity\":-100.0,\"BoosterQuantities\":[2,2,2,2,2,2],\"Lives\":5}"
})");
}

TEST_F(UserResourcesTest, EveryChangeRereadsTheSavedRecordAppliesItselfAndSaves) {
    WriteRecord(R"({"CoinQuantity": 100, "BoosterQuantities": [3, 0, 1, 1, 1, 1], "Lives": 4})");
    observer.Load();
    observer.UserResources().lives = 99;  // changed without a save: the next change drops it

    struct Case {
        const char* what;
        std::function<void()> change;
        UserResources expected;
    };
    const std::vector<Case> cases = {
        {"coins", [&] { observer.ChangeCoin(12.5f); }, {112.5f, {3, 0, 1, 1, 1, 1}, 4}},
        {"booster down to 0", [&] { observer.ChangeBoosterQuantity(0, -10); }, {112.5f, {0, 0, 1, 1, 1, 1}, 4}},
        {"booster up", [&] { observer.ChangeBoosterQuantity(5, 3); }, {112.5f, {0, 0, 1, 1, 1, 4}, 4}},
        {"consume", [&] { observer.ConsumeBooster(2); }, {112.5f, {0, 0, 0, 1, 1, 4}, 4}},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(observer.UserResources(), c.expected) << c.what;
        EXPECT_EQ(Saved(), c.expected) << c.what;
    }

    // Another writer's record is what the next change starts from.
    WriteRecord(R"({"CoinQuantity": 50, "BoosterQuantities": [0, 1, 1, 1, 1, 1], "Lives": 2})");
    observer.ChangeCoin(1);
    EXPECT_EQ(Saved(), (UserResources{51, {0, 1, 1, 1, 1, 1}, 2}));

    // Consuming a booster the player has none of changes and writes nothing; a bad index is refused.
    const std::string before = FileText();
    observer.ConsumeBooster(0);
    EXPECT_EQ(FileText(), before);
    observer.ChangeBoosterQuantity(6, 1);
    observer.ConsumeBooster(-1);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(observer.UserResources().boosterQuantities, (Counts{0, 1, 1, 1, 1, 1}));
}

TEST_F(UserResourcesTest, MissingNullOrShortRecordsAreCompletedAndSavedAtOnce) {
    struct Case {
        const char* record;
        UserResources expected;
        bool saved;
    };
    const std::vector<Case> cases = {
        // A short array keeps its counts and gets the new player's count for the rest.
        {R"({"CoinQuantity": 7, "BoosterQuantities": [1, 0, 3, 4, 5], "Lives": 3})", {7, {1, 0, 3, 4, 5, 2}, 3}, true},
        {R"("{\"CoinQuantity\":7,\"BoosterQuantities\":[1,0,3,4,5],\"Lives\":3}")", {7, {1, 0, 3, 4, 5, 2}, 3}, true},
        // No array, or a null one, is a new record's five zero counts, lengthened.
        {R"({"CoinQuantity": 7, "Lives": 3})", {7, {0, 0, 0, 0, 0, 2}, 3}, true},
        {R"({"CoinQuantity": 7, "BoosterQuantities": null, "Lives": 3})", {7, {0, 0, 0, 0, 0, 2}, 3}, true},
        {R"("{\"CoinQuantity\":7,\"BoosterQuantities\":null}")", {7, {0, 0, 0, 0, 0, 2}, 5}, true},
        // A null record, or one that does not fit, is no record: a new player's, not saved until a change.
        {R"(null)", {400, {2, 2, 2, 2, 2, 2}, 5}, false},
        {R"("null")", {400, {2, 2, 2, 2, 2, 2}, 5}, false},
        {R"({"CoinQuantity": "lots"})", {400, {2, 2, 2, 2, 2, 2}, 5}, false},
        // Counts no play could reach are read as the nearest the game can show and spend.
        {R"({"CoinQuantity": 1e300, "BoosterQuantities": [-3, 0, 2, -1, 5, 1], "Lives": -7})",
         {1'000'000'000, {0, 0, 2, 0, 5, 1}, 0},
         false},
        {R"({"CoinQuantity": -50, "BoosterQuantities": [1, 1, 1, 1, 1, 1], "Lives": 3})",
         {0, {1, 1, 1, 1, 1, 1}, 3},
         false},
    };
    for (const auto& c : cases) {
        WriteRecord(c.record);
        const std::string before = FileText();
        UserResourcesObserver fresh;
        EXPECT_TRUE(fresh.Load()) << c.record;
        EXPECT_EQ(fresh.UserResources(), c.expected) << c.record;
        if (c.saved) {
            EXPECT_EQ(Saved(), c.expected) << c.record;
        } else {
            EXPECT_EQ(FileText(), before) << c.record;
        }
        EXPECT_EQ(DataUtility::Load(GameConstants::CURRENT_LEVEL, 0), 9);  // the other members stay
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(UserResourcesTest, AReadErrorDuringAChangeKeepsTheLoadedRecordAndLeavesTheFile) {
    WriteRecord(R"({"CoinQuantity": 1000, "BoosterQuantities": [9, 9, 9, 9, 9, 9], "Lives": 1})");
    observer.Load();
    const std::string text = BreakReading();

    observer.ChangeCoin(5);
    observer.ChangeBoosterQuantity(0, -4);
    observer.ConsumeBooster(1);
    // Not the new player's 400: the record in hand, changed in hand only.
    EXPECT_EQ(observer.UserResources(), (UserResources{1005, {5, 8, 9, 9, 9, 9}, 1}));
    EXPECT_TRUE(errors.empty()) << errors.front();  // no save was even tried
    EXPECT_TRUE(std::filesystem::is_directory(SaveFile()));
    EXPECT_TRUE(std::filesystem::is_empty(SaveFile()));

    // Once the file reads again, changes start from what it holds.
    MendReading(text);
    observer.ChangeCoin(1);
    EXPECT_EQ(Saved(), (UserResources{1001, {9, 9, 9, 9, 9, 9}, 1}));
}

TEST_F(UserResourcesTest, AFileThatCannotBeReadAtStartIsNeverOverwrittenByAStandIn) {
    WriteRecord(R"({"CoinQuantity": 1000, "BoosterQuantities": [9, 9, 9, 9, 9, 9], "Lives": 1})");
    const std::string text = BreakReading();
    EXPECT_FALSE(observer.Load());
    EXPECT_EQ(observer.UserResources().coinQuantity, 400);  // something to show meanwhile

    // The file reads again, but the stand-in is not the player's record: a direct save keeps off it.
    MendReading(text);
    observer.UserResources().coinQuantity = 3;
    observer.Save();
    EXPECT_EQ(FileText(), text);
    observer.ChangeCoin(-1);
    EXPECT_EQ(Saved().coinQuantity, 999);
}

TEST_F(UserResourcesTest, ADamagedFileDuringAChangeIsLeftAsItIs) {
    observer.ChangeCoin(100);
    TempFolder::WriteFile(SaveFile(), "{\"User Resources\": \"{\\\"CoinQuantity\\\": 5");  // cut short
    observer.ChangeCoin(1);
    EXPECT_EQ(observer.UserResources().coinQuantity, 501);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Game Local Data.json"});  // not even kept aside
}

TEST_F(UserResourcesTest, ThePlayersRecordsSurviveARestart) {
    observer.Load();
    observer.ChangeCoin(-150.25f);
    observer.ChangeBoosterQuantity(3, 5);
    observer.ConsumeBooster(0);
    observer.UserResources().lives = 3;
    observer.Save();
    const UserResources before = observer.UserResources();

    UserResourcesObserver restarted;  // a new run: nothing in memory but what the file holds
    EXPECT_TRUE(restarted.Load());
    EXPECT_EQ(restarted.UserResources(), before);
    EXPECT_EQ(restarted.UserResources(), (UserResources{249.75f, {1, 2, 2, 7, 2, 2}, 3}));
}

class ResourceComponentsTest : public UserResourcesTest {
protected:
    void SetUp() override {
        UserResourcesTest::SetUp();
        SceneManager::Register("Main", [](Scene&) {});
        SceneManager::Load("Main");
        Engine::Step(1 / 60.0);
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(ResourceComponentsTest, CollectedCoinsAreBankedAndTheNewBalanceAnnounced) {
    WriteRecord(R"({"CoinQuantity": 100, "BoosterQuantities": [2, 2, 2, 2, 2, 2], "Lives": 5})");
    std::vector<float> announced;
    UserResourcesManager::updateCoinTextEvent += {"test", [&](float coins) { announced.push_back(coins); }};

    Node& node = SceneManager::CreateNode("Resources");
    node.Add<UserResourcesManager>().userResourcesObserver = &observer;
    RewardCollectingUI::addCoinEvent.Invoke(12.5f);
    RewardCollectingUI::addCoinEvent.Invoke(0.5f);
    EXPECT_EQ(announced, (std::vector<float>{112.5f, 113}));
    EXPECT_EQ(Saved().coinQuantity, 113);

    Destroy(node);
    Engine::Step(1 / 60.0);
    RewardCollectingUI::addCoinEvent.Invoke(1);
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(ResourceComponentsTest, TheInitializerLoadsLevelResourcesAndSettingsThenAnnouncesTheSettingsFirst) {
    WriteRecord(R"({"CoinQuantity": 8, "BoosterQuantities": [1], "Lives": 5})");
    DataUtility::Save(GameConstants::CURRENT_LEVEL, 12);
    GameSetting saved;
    saved.SetIsTurnOnSound(false);

    IntVariable currentLevel;
    currentLevel.saveKey = GameConstants::CURRENT_LEVEL;
    GameSetting settings;
    std::vector<std::string> journal;
    DataAssetInitializer::gameSettingLoadedEvent +=
        {"test", [&] { journal.push_back(settings.IsTurnOnSound() ? "settings, sound on" : "settings, sound off"); }};
    DataAssetInitializer::getCachedCanvasSizeEvent += {"test", [&] { journal.push_back("canvas"); }};
    SceneManager::Instantiate([&](Node& root) {
        auto& initializer = root.Add<DataAssetInitializer>();
        initializer.currentLevel = &currentLevel;
        initializer.gameSetting = &settings;
        initializer.userResourcesObserver = &observer;
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"settings, sound off", "canvas"}));
    EXPECT_EQ(currentLevel.Value(), 12);
    EXPECT_EQ(observer.UserResources().coinQuantity, 8);
    EXPECT_EQ(Saved().boosterQuantities, (Counts{1, 2, 2, 2, 2, 2}));
}

}  // namespace
