/*
 * Checks the config assets from their JSON files to the objects that game code reads. One test
 * loads the shipped files through the injector and pins the values that other code leans on.
 * Another writes faulty files into an override folder, reads each into a new object and compares
 * the logged errors and the surviving fields. The rest cover constructor defaults, the sharing of
 * one loaded instance between readers, and a type mismatch on a resource. Asset roots, the log
 * sink and the Configs pointers are global, so the fixture sets the roots before each test and
 * error collection is tied to a scope.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/ConfigsInjector.h"
#include "Kit/Configurations/DataAssets.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/TempFolder.h"
#include "Scripts/Data/BoosterDataObserver.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/IAPDataContainer.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LevelBoosterObserver.h"
#include "Scripts/Data/LevelDataContainer.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/Vector2Variable.h"

namespace {

using GameEnum::LevelDifficulty;

// Collects the error lines logged while it lives.
class ErrorLog {
public:
    // The sink holds a pointer to this object, so the object must stay where it was built. There
    // is one sink for the whole program, so keep a single collector alive at a time.
    ErrorLog() {
        Log::SetQuiet(true);
        Log::SetSink([this](Log::Level level, std::string_view line) {
            // The line arrives as a view, so it is copied into a string that lasts beyond the
            // call.
            if (level == Log::Level::Error) lines.emplace_back(line);
        });
    }
    // The sink is cleared here, before the vector it writes to is destroyed; a line logged later
    // would otherwise reach a dead object.
    ~ErrorLog() {
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
    }
    // Gives an empty string when nothing was logged, so a test can compare against "" and have the
    // offending lines printed when it fails.
    std::string Joined() const {
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }
    std::vector<std::string> lines;
};

class ConfigsTest : public ::testing::Test {
protected:
    // On Linux this path links to the running executable, so the asset root is derived from the
    // test binary and not from the current directory. Running before each test, it also replaces
    // the roots that the broken-assets test sets.
    void SetUp() override { Assets::SetRoots(Assets::DefaultRoot("/proc/self/exe")); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(ConfigsTest, ShippedAssetsLoadWithoutFaultAndHoldTheValuesThatMatter) {
    // Must exist before the load, because errors logged earlier would not be collected.
    ErrorLog errors;
    ConfigsInjector::LoadConfigs();
    const auto& levels = SharedAssets::LevelData();
    const auto& costs = SharedAssets::BoosterData().BoosterCosts();
    const auto& currentLevel = SharedAssets::CurrentLevel();
    // The results of these calls are dropped. They stand between the collector and its check so
    // that an error logged while fetching them fails the test.
    SharedAssets::CanvasSize();
    SharedAssets::CanvasSizeAfterScaler();
    SharedAssets::CanvasScale();
    const auto& reference = SharedAssets::ReferenceCanvasSize();
    SharedAssets::LevelBoosters();
    SharedAssets::IAPData();
    const auto& settings = SharedAssets::GameSettings();
    EXPECT_EQ(errors.Joined(), "");

    // Asserted, not expected, because the next line dereferences the pointer.
    ASSERT_NE(Configs::GameConfigs, nullptr);
    const GameConfig& game = *Configs::GameConfigs;
    EXPECT_EQ(game.InitialLives, 5);
    EXPECT_EQ(game.coinsOnLevelComplete, 40);
    EXPECT_EQ(game.OutOfLivesBuyValue, 5);
    EXPECT_GE(game.arrowMats.size(), 4u);
    EXPECT_FALSE(game.SpecialOfferItemDatas.empty());
    for (const auto& offer : game.SpecialOfferItemDatas) EXPECT_GT(offer.Time, 0) << offer.Product.AndroidProductId;

    // The list carries one price per enum value, so a new booster type fails here until the asset
    // gets a price for it.
    ASSERT_EQ(costs.size(), size_t(EnumCount<GameEnum::BoosterType>()));
    for (int cost : costs) EXPECT_GT(cost, 0);

    // Play ends where the shipped level files end, and loops over some of them.
    EXPECT_TRUE(Assets::Exists(fmt::format("Levels/{:03}.json", levels.MaxLevel())));
    // Numbers are padded to three digits, so level 7 would be Levels/007.json. Adding a level file
    // right after the last one without raising the maximum fails here.
    EXPECT_FALSE(Assets::Exists(fmt::format("Levels/{:03}.json", levels.MaxLevel() + 1)));
    EXPECT_GE(levels.LoopStartLevel(), 1);
    EXPECT_LE(levels.LoopStartLevel(), levels.MaxLevel());
    EXPECT_EQ(currentLevel.value, 1);
    EXPECT_EQ(currentLevel.saveKey, "Current Level");
    EXPECT_EQ(reference.Value().x, 1125);
    EXPECT_FALSE(settings.IsDebug());
    EXPECT_EQ(settings.CurrentLanguage(), "English");

    // Hard levels every fifth from 15, very hard every tenth from 30, and an easy level after each.
    const auto& difficulties = Configs::plmConfig->levelDifficulties;
    ASSERT_EQ(difficulties.size(), 100u);
    const std::map<int, LevelDifficulty> spotChecks{
        {1, LevelDifficulty::Normal},  {14, LevelDifficulty::Normal}, {15, LevelDifficulty::Hard},
        {16, LevelDifficulty::Normal}, {20, LevelDifficulty::Hard},   {30, LevelDifficulty::VeryHard},
        {31, LevelDifficulty::Normal}, {35, LevelDifficulty::Hard},   {100, LevelDifficulty::VeryHard}};
    // Levels count from 1 and the vector from 0, so level 15 is read from difficulties[14].
    for (const auto& [level, difficulty] : spotChecks) EXPECT_EQ(difficulties[level - 1], difficulty) << level;
    // Starts at 1 because each entry is compared with the one before it. The index printed on
    // failure equals the level number of the harder level: i = 15 looks at level 15 and expects
    // level 16 to be normal. Level 100 has no successor and so is not checked for one.
    for (size_t i = 1; i < difficulties.size(); ++i) {
        if (difficulties[i - 1] != LevelDifficulty::Normal) {
            EXPECT_EQ(difficulties[i], LevelDifficulty::Normal) << i;
        }
    }

    // The bottom bar: the selected button is the larger, and every size and time is authored.
    const ViewConfig& view = *Configs::ViewConfigs;
    EXPECT_GT(view.ActionBtnSelectedSize.x, view.ActionBtnDefaultSize.x);
    EXPECT_GT(view.ActionBtnDefaultSize.y, 0);
    EXPECT_GT(view.BtnIconSelectedHeight, view.BtnIconDefaultHeight);
    EXPECT_GT(view.ActionButtonTransitionTime, 0);
    EXPECT_GT(view.ActionButtonTextTransitionTime, 0);
    EXPECT_GT(view.ButtonBottomBarSelectedIconScale, 0);
    // This reduces to twice the selected width being at most 1125, the reference width checked
    // above: 562 passes and 563 does not.
    EXPECT_LE(3 * view.ActionBtnSelectedSize.x, 1125 + view.ActionBtnSelectedSize.x);  // fits beside two others

    EXPECT_EQ(Configs::AppConfigs->AdjustWatchedInter8EventId().size(), 6u);
}

TEST_F(ConfigsTest, BrokenAssetsAreReportedByFileAndFieldAndKeepTheirDefaults) {
    // Declared outside the loop because the asset roots point into this folder while the cases
    // run.
    TempFolder overrides;
    std::filesystem::create_directories(overrides / "Configs");
    std::filesystem::create_directories(overrides / "Data");
    // With the second root in place, a file written there is read instead of the shipped one of
    // the same name.
    Assets::SetRoots(Assets::DefaultRoot("/proc/self/exe"), overrides.Path());

    struct Case {
        const char* resource;
        const char* text;  // nullptr: no such file
        std::vector<std::string> faults;
        // Reads the resource into a new instance and checks what it kept.
        std::function<void(const char* resource)> readAndCheck;
    };
    const Case cases[] = {
        {"Configs/GameConfigs",
         R"({"InitialLives": "five", "TimeAdded": 35})",
         {"Configs/GameConfigs.json: InitialLives: expected a number",
          "Configs/GameConfigs.json: InitialLives: the lives maximum must be at least 1"},
         [](const char* resource) {
             GameConfig config;
             EXPECT_FALSE(DataAssets::Read(resource, config));
             // The text "five" is rejected, so the field keeps its constructor value of 0. The
             // range check then sees that 0 and reports it too, which is why one bad field yields
             // two faults.
             EXPECT_EQ(config.InitialLives, 0);
             EXPECT_EQ(config.TimeAdded, 35);  // the sound fields still load
         }},
        {"Configs/GameConfigs",
         R"({"InitialLives": 5, "IntialLives": 8})",
         {"Configs/GameConfigs.json: IntialLives: no field has this name"},
         [](const char* resource) {
             GameConfig config;
             // A misspelt name alone makes the read fail, even though the correctly named field
             // was stored.
             EXPECT_FALSE(DataAssets::Read(resource, config));
             EXPECT_EQ(config.InitialLives, 5);
         }},
        {"Configs/plmConfig",
         R"({"MaxLives": 4, "levelDifficulties": ["Hard", "Impossible"]})",
         {"Configs/plmConfig.json: levelDifficulties[1]: \"Impossible\" is not one of its names"},
         [](const char* resource) {
             PelmoraConfig config;
             EXPECT_FALSE(DataAssets::Read(resource, config));
             // The 4 comes from the file and replaces the default of 5, while the delay is absent
             // from the file and keeps its 1800. The fault's index counts from zero, so [1] is the
             // second name.
             EXPECT_EQ(config.MaxLives, 4);
             EXPECT_EQ(config.FreeLivesTimerDelay, 1800);
         }},
        {"Configs/ViewConfigs",
         R"({"ActionBtnDefaultSize": [300], "MarketItemsData": []})",
         {"Configs/ViewConfigs.json: ActionBtnDefaultSize: expected 2 numbers",
          "Configs/ViewConfigs.json: MarketItemsData: no field has this name"},
         [](const char* resource) {
             ViewConfig config;
             EXPECT_FALSE(DataAssets::Read(resource, config));
             // A vector with too few numbers is refused as a whole; the 300 does not end up in x.
             EXPECT_EQ(config.ActionBtnDefaultSize, Vec2(0));
         }},
        {"Configs/GameConfigs",
         R"({"SpecialOfferItemDatas": [{"Time": 60, "Product": {"Type": "Forever"}, "Coin": 5}]})",
         {"Configs/GameConfigs.json: SpecialOfferItemDatas[0].Product.Type: \"Forever\" is not one of its names",
          "Configs/GameConfigs.json: SpecialOfferItemDatas[0].Coin: no field has this name"},
         [](const char* resource) {
             GameConfig config;
             EXPECT_FALSE(DataAssets::Read(resource, config));
             // The element stays in the list despite two faults inside it. The size is asserted
             // because the next line indexes it.
             ASSERT_EQ(config.SpecialOfferItemDatas.size(), 1u);
             EXPECT_EQ(config.SpecialOfferItemDatas[0].Time, 60);
         }},
        {"Configs/AppConfigs",
         "{not json",
         {"Configs/AppConfigs.json"},
         [](const char* resource) {
             AppConfig config;
             EXPECT_FALSE(DataAssets::Read(resource, config));
             EXPECT_EQ(config.AdjustWatchedRewarded5EventId(), "");
         }},
        {"Data/LevelDataContainer",
         R"({"maxLevel": 100, "loopStartLevel": 120, "templateLevelDifficultyConfiguration": []})",
         {"Data/LevelDataContainer.json: loopStartLevel: must be a level from 1 to maxLevel (100)",
          "Data/LevelDataContainer.json: templateLevelDifficultyConfiguration: needs 5 templates"},
         [](const char* resource) {
             LevelDataContainer levels;
             // Both values have the right JSON type and fail only on their rules: 120 lies above
             // the maximum of 100, and the template list is empty. The first fault does not stop
             // the second from being reported.
             EXPECT_FALSE(DataAssets::Read(resource, levels));
         }},
        {"Data/BoosterDataObserver",
         R"({"boosterCosts": [100, 120, 150, 180]})",
         {"Data/BoosterDataObserver.json: boosterCosts: needs one price per booster (6), has 4"},
         [](const char* resource) {
             BoosterDataObserver boosters;
             EXPECT_FALSE(DataAssets::Read(resource, boosters));
         }},
        {"Data/Missing",
         nullptr,
         {"Data/Missing.json: the file is missing or unreadable"},
         [](const char* resource) {
             IntVariable variable;
             EXPECT_FALSE(DataAssets::Read(resource, variable));
             EXPECT_EQ(variable.saveKey, "");
         }},
    };
    for (const Case& c : cases) {
        // Files stay in the folder from case to case, so cases sharing a resource overwrite the
        // earlier text. A null text writes nothing, which leaves the missing resource missing.
        if (c.text) TempFolder::WriteFile(overrides / DataAssets::FileOf(c.resource), c.text);
        // A new collector for each case keeps one case's errors from satisfying the next.
        ErrorLog errors;
        c.readAndCheck(c.resource);
        // Matches substrings, so every listed fault must appear, but additional error lines do not
        // fail the case.
        for (const auto& fault : c.faults) EXPECT_THAT(errors.Joined(), ::testing::HasSubstr(fault));
    }
}

TEST_F(ConfigsTest, ANewGameConfigHoldsTheConstructorDefaults) {
    const std::map<std::string_view, double> defaults{{"AdCoinsMultiplierDefaultValue", 10},
                                                      {"AddExtraTime", 200},
                                                      {"gateFailContinueCost", 900},
                                                      {"TimeAdded", 20},
                                                      {"BombTimeAdded", 20},
                                                      {"reviveCostAddAmount", 1000},
                                                      {"GateMovementTime", 0.25},
                                                      {"GateRestoreTimeDelay", 0.25},
                                                      {"BlockLoweringHeight", 1.5},
                                                      {"hapticDelay", 0.1},
                                                      {"hapticsBeats", 3},
                                                      {"GateSwichTime", 0.35},
                                                      {"RewardedVideoCoins", 250},
                                                      {"RefreshLives", 700},
                                                      {"TimeRewardedForTimeBooster", 5},
                                                      {"MaxStreakCount", 5},
                                                      {"AdBreakCoinsAmount", 5},
                                                      {"AdBreakInterDelay", 1.5},
                                                      {"NumberOfRewards", 29},
                                                      {"SeasonPassCost", 1000},
                                                      {"GoldenTicketsPerEasyLevel", 1},
                                                      {"GoldenTicketsPerHardLevel", 2},
                                                      {"GoldenTicketsPerVeryHardLevel", 3},
                                                      {"OutOfLivesCost", 600},
                                                      {"OutOfLivesBuyValue", 5}};
    GameConfig config;
    size_t numbers = 0, named = 0;
    // The lambda is compiled once per field type; the constexpr test keeps the conversion to
    // double away from strings, vectors and lists. A bool would count as arithmetic.
    ForEachField(config, [&](std::string_view name, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<Field>) {
            ++numbers;
            const auto found = defaults.find(name);
            named += found != defaults.end();
            // Fields without a default of their own start at zero, until the asset sets them.
            EXPECT_NEAR(double(field), found == defaults.end() ? 0.0 : found->second, 1e-6) << name;
        }
    });
    // Pins the number of numeric fields: 25 are in the table and the other 7, InitialLives among
    // them, must start at zero. Adding a numeric field means updating this count, and the table
    // too if its default is not zero.
    EXPECT_EQ(numbers, 32u);
    // Catches a table entry that no longer matches a field, for example after a rename.
    EXPECT_EQ(named, defaults.size());
    EXPECT_EQ(config.blockSize, Vec3(1.98f, 1.98f, 1.5f));
    EXPECT_TRUE(config.MarketItemsData.empty() && config.SpecialOfferItemDatas.empty() && config.arrowMats.empty());

    const PelmoraConfig pelmora;
    EXPECT_EQ(pelmora.MaxLives, 5);
    EXPECT_EQ(pelmora.startLoopLevel, 50);
    EXPECT_EQ(pelmora.FreeLivesTimerDelay, 1800);
}

TEST_F(ConfigsTest, EveryReaderSeesWhatTheSeasonPassWritesEvenAfterTheConfigsLoadAgain) {
    SceneManager::CreateNode("First scene").Add<ConfigsInjector>();
    ASSERT_NE(Configs::plmConfig, nullptr);
    // Compares addresses: the global pointer and the asset cache must lead to the same object, not
    // to equal copies.
    EXPECT_EQ(Configs::plmConfig, &DataAssets::Get<PelmoraConfig>("Configs/plmConfig"));

    // The gold track of the season pass raises the lives on the loaded asset.
    Configs::GameConfigs->InitialLives = 8;
    Configs::GameConfigs->OutOfLivesBuyValue = 8;

    // A second injector stands for a scene change. The shipped file holds 5 for both fields, so
    // reading 8 afterwards shows that the file was not loaded over the changed object.
    SceneManager::CreateNode("Next scene").Add<ConfigsInjector>();
    EXPECT_EQ(Configs::GameConfigs->InitialLives, 8);
    EXPECT_EQ(Configs::GameConfigs->OutOfLivesBuyValue, 8);
    EXPECT_EQ(ConfigsInjector::GetConfigAsset<GameConfig>("GameConfigs")->InitialLives, 8);
}

TEST_F(ConfigsTest, AResourceAskedForAsAnotherTypeIsRefused) {
    // This first request fixes the type held for the path, so the order of the two calls matters.
    DataAssets::Get<IntVariable>("Data/CurrentLevel");
    EXPECT_THROW(DataAssets::Get<Vector2Variable>("Data/CurrentLevel"), std::logic_error);
}

}  // namespace
