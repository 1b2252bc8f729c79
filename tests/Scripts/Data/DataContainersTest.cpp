/*
 * Exercises the data objects that components share through SharedAssets, together with the values
 * they save. A change to a shared object is seen by every holder at once, but it reaches the save
 * only through a save call, and a saved value reaches the object only through Load. The booster
 * counts are driven by level events, while the difficulty lookup and the package price are plain
 * computations checked against small tables.
 */
#include <gtest/gtest.h>

#include "Kit/Events/LevelEvents.h"
#include "Platform/Core/Assets.h"
#include "Scripts/Data/IAPPackageData.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LevelBoosterObserver.h"
#include "Scripts/Data/LevelDataContainer.h"
#include "Scripts/Data/SavedValues.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/Vector2Variable.h"

namespace {

class DataContainersTest : public ::testing::Test {
protected:
    // On Linux /proc/self/exe leads to the running program, so the asset folder is found from
    // there and not from the working directory.
    void SetUp() override { Assets::SetRoots(Assets::DefaultRoot("/proc/self/exe")); }
};

TEST_F(DataContainersTest, TheCurrentLevelLoadsItsSavedValueAndIsOneObjectForEveryHolder) {
    IntVariable& held = SharedAssets::CurrentLevel();
    held.Load();
    EXPECT_EQ(held.Value(), 1) << "nothing saved yet";

    // Writes behind the object's back; it holds the old value until Load is called.
    SavedValues::Save("Current Level", 17);
    held.Load();
    EXPECT_EQ(held.Value(), 17);

    // Another component holding the asset sees a change at once, without any save.
    IntVariable& alsoHeld = SharedAssets::CurrentLevel();
    alsoHeld.SetValue(18);
    EXPECT_EQ(held.Value(), 18);
    EXPECT_EQ(SavedValues::Load("Current Level", 0), 17);
    held.SaveAsync();
    EXPECT_EQ(SavedValues::Load("Current Level", 0), 18);
    // A key passed to Save takes the place of the variable's own for that call.
    held.Save("Elsewhere");
    EXPECT_EQ(SavedValues::Load("Elsewhere", 0), 18);

    Vector2Variable canvas;
    // A variable made by hand has to be given its key before it loads or saves.
    canvas.saveKey = "Canvas";
    canvas.Load();
    EXPECT_EQ(canvas.Value(), Vec2(0));
    canvas.SetValue({1125, 2436});
    canvas.Save();
    // Overwritten in memory, so the size checked below can only have come from the save.
    canvas.SetValue({0, 0});
    canvas.Load();
    EXPECT_EQ(canvas.Value(), Vec2(1125, 2436));
}

TEST_F(DataContainersTest, BoosterUsesAreCountedPerLevelAndStartFromZeroAtEachLevelLoad) {
    // The position in the list is the booster's number: two uses of 1 and one of 3 give {0, 2, 0,
    // 1}.
    LevelBoosterObserver& used = SharedAssets::LevelBoosters();
    used.UseBooster(1);
    used.UseBooster(1);
    used.UseBooster(3);
    EXPECT_EQ(used.BoosterQuantitiesUsed(), (std::vector<int>{0, 2, 0, 1}));

    // Touching the level and pausing it change nothing; only the next level's load clears the counts.
    EventManager::DoFireStartLevel();
    EventManager::DoFirePauseGame();
    EXPECT_EQ(used.BoosterQuantitiesUsed(), (std::vector<int>{0, 2, 0, 1}));
    EventManager::DoFireLevelLoaded();
    EXPECT_EQ(used.BoosterQuantitiesUsed(), (std::vector<int>{0, 0, 0, 0}));

    used.UseBooster(5);  // beyond the list: it grows
    // A negative number is ignored; it neither counts nor changes the list.
    used.UseBooster(-1);
    EXPECT_EQ(used.BoosterQuantitiesUsed(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EventManager::DoFireLevelLoaded();
    // A level load sets the counts to zero but keeps the grown length of 6; Reset goes back to the
    // four entries the list starts with.
    EXPECT_EQ(used.BoosterQuantitiesUsed(), (std::vector<int>(6, 0)));
    used.Reset();
    EXPECT_EQ(used.BoosterQuantitiesUsed(), (std::vector<int>(4, 0)));
}

// Levels count from 1 and templates from 0, so the index is (level - 1) % 5: level 7 gives 6 % 5 =
// 1 and level 100 gives 99 % 5 = 4.
TEST_F(DataContainersTest, DifficultyTemplatesRepeatEveryFiveLevels) {
    const LevelDataContainer& levels = SharedAssets::LevelData();
    const std::pair<int, int> cases[] = {{1, 0}, {5, 4}, {6, 0}, {7, 1}, {100, 4}};
    for (const auto& [level, index] : cases)
        EXPECT_EQ(levels.GetLevelDifficultyConfiguration(level), &levels.templateLevelDifficultyConfiguration[index])
            << level;
    // There is no level below 1, so the result is null and a caller has to check for it before
    // use.
    EXPECT_EQ(levels.GetLevelDifficultyConfiguration(0), nullptr);
    EXPECT_EQ(levels.GetLevelDifficultyConfiguration(-4), nullptr);
    EXPECT_EQ(levels.GetLevelDifficultyConfiguration(1)->AdsScrewBoxDifficultyLevelModifier(), -99);
}

// Without a connection the shop shows the package's own price, with a point for the decimals on every device.
TEST_F(DataContainersTest, APackagePriceReadsAsDollarsWithoutTheStore) {
    struct Case {
        float price;
        const char* text;
    };
    // Whole prices come without decimals, 5 as "5$", and the sign stands after the number.
    for (const Case c : {Case{0.99f, "0.99$"}, Case{5, "5$"}, Case{19.99f, "19.99$"}, Case{0, "0$"}}) {
        IAPPackageData package;
        package.price = c.price;
        EXPECT_EQ(package.OfflinePriceText(), c.text) << c.price;
    }
}

}  // namespace
