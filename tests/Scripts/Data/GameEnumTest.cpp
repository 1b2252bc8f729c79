/*
 * Pins the numbers and names of the game's enums, since saved data and templates refer to values
 * by either. A table checks chosen values of each enum, and RoundTrips then covers each enum from
 * its first value to its last, so one that is inserted, removed or renamed shows up in at least
 * one of the two.
 */
#include <gtest/gtest.h>

#include <set>

#include "Features/SeasonPass/RewardType.h"
#include "Kit/Currency/Currency.h"
#include "Kit/ObserverSystem/ObserverType.h"
#include "Kit/UIView/Views.h"
#include "Scripts/Data/Direction.h"
#include "Scripts/Data/FailState.h"
#include "Scripts/Data/GameEnum.h"

namespace {

using namespace GameEnum;

// A value's number and name, as stored keys and template names rely on them.
struct Named {
    // Holds the actual and the expected side as plain numbers and text, so values of unrelated
    // enum types fit in one table.
    int number;
    std::string_view name;
    int expectedNumber;
    std::string_view expectedName;
};

template <class E>
Named Of(E value, int expectedNumber, std::string_view expectedName) {
    // Only views of the names are kept, so EnumName has to return text that outlives the call.
    return {int(value), EnumName(value), expectedNumber, expectedName};
}

// Every declared value's name reads back as that value, and the table has no name for the value after the last.
template <class E>
bool RoundTrips(int count) {
    // Casts every number from 0 to count - 1, so it holds only for enums numbered without gaps
    // from 0. For a count of 3 it checks 0, 1 and 2, and then that 3 has no name.
    for (int i = 0; i < count; ++i)
        if (EnumParse<E>(EnumName(E(i))) != E(i)) return false;
    return EnumCount<E>() == count && EnumName(E(count)).empty();
}

TEST(GameEnumTest, EnumsHaveTheirNumbersAndNames) {
    // The same name can have different numbers in different enums: LoadoutRocket is 5 as a
    // BoosterType and 7 as an AssetType, so casting one to the other gives the wrong item. Names
    // are compared letter by letter, so their spelling is fixed as well.
    const Named cases[] = {
        Of(Views::Shop, 11, "Shop"),
        Of(Views::Notification, 18, "Notification"),
        Of(Views::DailyQuest, 29, "DailyQuest"),
        Of(GameFaction::Disabled, 9, "Disabled"),
        Of(GameFaction::Turquoise, 12, "Turquoise"),
        Of(BoosterType::Rocket, 3, "Rocket"),
        Of(BoosterType::LoadoutRocket, 5, "LoadoutRocket"),
        Of(AssetType::Rocket, 3, "Rocket"),
        Of(AssetType::Hammer, 4, "Hammer"),
        Of(AssetType::LoadoutRocket, 7, "LoadoutRocket"),
        Of(InputMode::Vacumn, 2, "Vacumn"),
        Of(LevelDifficulty::VeryHard, 2, "VeryHard"),
        Of(ScreenRoute::IAPShop, 13, "IAPShop"),
        Of(ScreenRoute::ReturnHome, 27, "ReturnHome"),
        Of(TaskType::CompleteLevel, 1, "CompleteLevel"),
        Of(ButtonMode::Grayscale, 1, "Grayscale"),
        Of(EndLevelReason::Quit, 3, "Quit"),
        Of(FailState::GateClosed, 2, "GateClosed"),
        Of(Direction::Left, 3, "Left"),
        Of(RewardType::GoldenTicket, 7, "GoldenTicket"),
        Of(Currency::Lives, 1, "Lives"),
        Of(ObserverType::CallbackAndParameter, 3, "CallbackAndParameter"),
    };
    for (const Named& c : cases) {
        EXPECT_EQ(c.number, c.expectedNumber) << c.expectedName;
        EXPECT_EQ(c.name, c.expectedName) << c.expectedNumber;
    }
    // Adding a value to an enum means raising its count here.
    EXPECT_TRUE(RoundTrips<Views>(30));
    EXPECT_TRUE(RoundTrips<GameFaction>(13));
    EXPECT_TRUE(RoundTrips<BoosterType>(6));
    EXPECT_TRUE(RoundTrips<AssetType>(8));
    EXPECT_TRUE(RoundTrips<InputMode>(4));
    EXPECT_TRUE(RoundTrips<LevelDifficulty>(3));
    EXPECT_TRUE(RoundTrips<ScreenRoute>(28));
    EXPECT_TRUE(RoundTrips<TaskType>(2));
    EXPECT_TRUE(RoundTrips<ButtonMode>(2));
    EXPECT_TRUE(RoundTrips<EndLevelReason>(4));
    EXPECT_TRUE(RoundTrips<FailState>(3));
    EXPECT_TRUE(RoundTrips<Direction>(4));
    EXPECT_TRUE(RoundTrips<RewardType>(10));
    EXPECT_TRUE(RoundTrips<Currency>(2));
    EXPECT_TRUE(RoundTrips<ObserverType>(4));
    // Parsing respects case, and an unknown name gives no value instead of the first one.
    EXPECT_EQ(EnumParse<Views>("shop"), std::nullopt);
    // A number below the first value is as nameless as one past the last.
    EXPECT_TRUE(EnumName(Views(-1)).empty());
}

// Comparing whole sets checks both directions: each declared value turns up and nothing undeclared
// does. With two equally likely values, 200 draws miss one with a chance of about 2 in 2^200, so
// the test does not fail by bad luck.
TEST(GameEnumTest, ARandomValueIsAnyDeclaredOne) {
    std::set<TaskType> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(GetRandomEnumValue<TaskType>());
    EXPECT_EQ(drawn, (std::set<TaskType>{TaskType::Uncrew, TaskType::CompleteLevel}));
}

}  // namespace
