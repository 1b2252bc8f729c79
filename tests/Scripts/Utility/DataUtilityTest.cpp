/*
 * Checks how values are saved to and loaded from a JSON file in a temporary data folder. A save
 * changes one key, keeps the others and goes by way of a temporary file; a load falls back to the
 * caller's default. The tests write the file by hand to cover plain values, misfits and damage,
 * and put folders in the way to make reads and writes fail. Load hides the reason for a default,
 * whereas LoadAsync can report a fault and TryLoad names the outcome. The fixture's log sink
 * collects warnings and errors, so reported attempts can be counted.
 */
#include <gtest/gtest.h>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/TempFolder.h"
#include "Scripts/Utility/DataUtility.h"

namespace {

// Sample record. Its member defaults let a result show where a value came from: the name "new" is
// the record's own, "caller" or "d" is the one passed in.
struct Resources {
    float coins = 400;
    std::vector<int> boosters = {2, 2};
    std::string name = "new";
    NAMED_FIELDS(Resources, coins, boosters, name)
    bool operator==(const Resources&) const = default;
};

class DataUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning) warnings.emplace_back(line);
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
        Assets::SetDataFolder(folder.Path());
    }

    std::filesystem::path SaveFile() const { return folder / "Game Local Data.json"; }
    std::string FileText() const { return TempFolder::ReadFile(SaveFile()); }
    void WriteSaveFile(const std::string& text) const { TempFolder::WriteFile(SaveFile(), text); }
    int SaveFailures() const {
        // Counts only errors with this prefix, so unrelated error lines do not disturb the totals.
        return int(std::count_if(errors.begin(), errors.end(), [](auto& e) { return e.starts_with("WENDREL "); }));
    }

    TempFolder folder;
    std::vector<std::string> warnings, errors;
};

TEST_F(DataUtilityTest, AFirstStartGivesDefaultsAndSavesWriteTheFixedForm) {
    EXPECT_EQ(DataUtility::Load<int>(GameConstants::CURRENT_LEVEL, 1), 1);
    EXPECT_TRUE(DataUtility::Load<bool>(GameConstants::IS_FIRST_TIME_OPEN_APP, true));
    EXPECT_EQ(DataUtility::Load<Resources>(GameConstants::USER_RESOURCES, Resources{}), Resources{});
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));  // loads never write

    ASSERT_TRUE(DataUtility::Save(GameConstants::CURRENT_LEVEL, 7));
    EXPECT_EQ(FileText(), "{\n  \"Current Level\": \"7\"\n}");
    DataUtility::Save(GameConstants::IS_REMOVE_ADS, true);
    DataUtility::Save(GameConstants::FLAG_LINK, std::string("say \"hi\""));
    DataUtility::Save(GameConstants::REVENUE_D0_D1, 0.5f);
    // The float 400 is written as 400.0, and ë goes out as it is, without an escape.
    DataUtility::Save(GameConstants::USER_RESOURCES, Resources{400, {2, 2}, "Zoë"});
    EXPECT_TRUE(DataUtility::SaveAsync(GameConstants::CURRENT_LEVEL, 8).IsFaulted() == false);

    // Values are JSON texts inside strings; a saved key keeps its place; two blanks of indent, no final newline.
    EXPECT_EQ(FileText(), R"({
  "Current Level": "8",
  "Is Remove Ads": "true",
  "FLAG_LINK": "\"say \\\"hi\\\"\"",
  "REVENUE_D0_D1": "0.5",
  "User Resources": "{\"coins\":400.0,\"boosters\":[2,2],\"name\":\"Zoë\"}"
})");
    EXPECT_EQ(DataUtility::LoadAsync<int>(GameConstants::CURRENT_LEVEL, 1), 8);
    EXPECT_TRUE(DataUtility::Load<bool>(GameConstants::IS_REMOVE_ADS, false));
    EXPECT_EQ(DataUtility::Load<std::string>(GameConstants::FLAG_LINK, ""), "say \"hi\"");
    EXPECT_EQ(DataUtility::Load<float>(GameConstants::REVENUE_D0_D1, 0), 0.5f);
    EXPECT_EQ(DataUtility::Load<Resources>(GameConstants::USER_RESOURCES, {}), (Resources{400, {2, 2}, "Zoë"}));
    EXPECT_EQ(GameConstants::LevelKey(GameConstants::SCREWS_DATA, 3), "Screws Data_3");
    EXPECT_TRUE(warnings.empty() && errors.empty());
}

TEST_F(DataUtilityTest, PlainJsonValuesWrittenByHandLoadAndSurviveASave) {
    // Not the form a save writes: the numbers, the flag and the record stand bare, and the words
    // "plain text" are not JSON in themselves, yet are taken as the string.
    WriteSaveFile(R"({"Current Level": 7, "Is Remove Ads": true, "FLAG_LINK": "plain text",
                      "User Resources": {"coins": 12, "boosters": [1, 2, 3]}, "REVENUE_D0_D1": 2.5})");
    EXPECT_EQ(DataUtility::Load<int>(GameConstants::CURRENT_LEVEL, 1), 7);
    EXPECT_TRUE(DataUtility::Load<bool>(GameConstants::IS_REMOVE_ADS, false));
    EXPECT_EQ(DataUtility::Load<std::string>(GameConstants::FLAG_LINK, ""), "plain text");
    EXPECT_EQ(DataUtility::Load<float>(GameConstants::REVENUE_D0_D1, 0), 2.5f);
    // Fields the record lacks keep the record's own defaults, as a new record would have them.
    EXPECT_EQ(DataUtility::Load<Resources>(GameConstants::USER_RESOURCES, Resources{0, {}, "caller"}),
              (Resources{12, {1, 2, 3}, "new"}));

    ASSERT_TRUE(DataUtility::Save(GameConstants::NUM_LEVEL_LOOP, 1));
    // Only the new key gets the string form; the values already there are carried over as they
    // were, just laid out again with indents.
    EXPECT_EQ(FileText(), R"({
  "Current Level": 7,
  "Is Remove Ads": true,
  "FLAG_LINK": "plain text",
  "User Resources": {
    "coins": 12,
    "boosters": [
      1,
      2,
      3
    ]
  },
  "REVENUE_D0_D1": 2.5,
  "NUM_LEVEL_LOOP": "1"
})");
}

TEST_F(DataUtilityTest, ValuesThatDoNotFitGiveTheDefault) {
    // A million digits here and 100,000 nested arrays below: parsing has to give up in an orderly
    // way, where unbounded recursion would run out of stack.
    const std::string hugeNumber(1'000'000, '9');
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Texts, a fraction, a quoted number, null, an array and numbers out of range. The nested
    // arrays come inside a string, since bare ones that deep would make the whole file count as
    // damaged.
    const std::vector<std::string> values = {
        R"("abc")",   R"("")",
        R"("7.5")",   R"("\"7\"")",
        R"("null")",  R"("[7]")",
        R"("1e999")", R"(null)",
        R"([7])",     "\"" + hugeNumber + "\"",
        hugeNumber,   "\"" + deep + "\"",
    };
    for (const auto& value : values) {
        WriteSaveFile("{\"Current Level\": " + value + ", \"User Resources\": " + value + "}");
        EXPECT_EQ(DataUtility::Load<int>(GameConstants::CURRENT_LEVEL, 1), 1) << value.substr(0, 20);
        EXPECT_EQ(DataUtility::Load<Resources>(GameConstants::USER_RESOURCES, Resources{1, {}, "d"}),
                  (Resources{1, {}, "d"}))
            << value.substr(0, 20);
        EXPECT_TRUE(
            DataUtility::LoadAsync<int>(GameConstants::SAVE_FILE_NAME, GameConstants::CURRENT_LEVEL, 1).IsFaulted())
            << value.substr(0, 20);
    }
    // A record with one field of the wrong type does not fit either.
    WriteSaveFile(R"({"User Resources": "{\"coins\":5,\"boosters\":\"two\"}"})");
    // The 5 coins would have fitted, but a record that does not fit is refused as a whole: the
    // result is the caller's default, not a mixture.
    EXPECT_EQ(DataUtility::Load<Resources>(GameConstants::USER_RESOURCES, Resources{1, {}, "d"}),
              (Resources{1, {}, "d"}));
    // A huge text that does fit loads.
    const std::string hugeText(5'000'000, 'x');
    // Five million characters: size by itself is no reason to refuse a value.
    ASSERT_TRUE(DataUtility::Save(GameConstants::FLAG_LINK, hugeText));
    EXPECT_EQ(DataUtility::Load<std::string>(GameConstants::FLAG_LINK, ""), hugeText);
}

TEST_F(DataUtilityTest, DamagedFilesGiveDefaultsAndAreKeptAsideByTheNextSave) {
    // The last entry is well-formed JSON and is refused for its depth alone, so the nesting limit
    // lies below 1000. The empty file is an exception of another kind: it loads like a missing
    // one, without a fault, but is still put aside by the save.
    const std::vector<std::string> damaged = {
        "",
        "{\"Current Level\": \"7\"",  // cut off
        "[\"Current Level\", \"7\"]",
        "\"Current Level\"",
        "not JSON at all",
        "{\"bad utf-8\": \"\xff\"}",
        std::string(100'000, '[') + std::string(100'000, ']'),
        "{\"deep\": " + std::string(1000, '[') + std::string(1000, ']') + "}",
    };
    for (const auto& content : damaged) {
        // Starts from an empty folder, so the copy kept aside is number 1 in each round.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        WriteSaveFile(content);
        warnings.clear();

        EXPECT_EQ(DataUtility::Load<int>(GameConstants::CURRENT_LEVEL, 1), 1);
        EXPECT_EQ(FileText(), content);  // a load leaves the file alone
        EXPECT_EQ(
            DataUtility::LoadAsync<int>(GameConstants::SAVE_FILE_NAME, GameConstants::CURRENT_LEVEL, 1).IsFaulted(),
            !content.empty())
            << content.substr(0, 20);

        ASSERT_TRUE(DataUtility::Save(GameConstants::CURRENT_LEVEL, 3)) << content.substr(0, 20);
        EXPECT_EQ(TempFolder::ReadFile(folder / "Game Local Data.json.damaged-1"), content);
        // The new file begins afresh with just the saved key; nothing is carried over from the
        // damaged one.
        EXPECT_EQ(FileText(), "{\n  \"Current Level\": \"3\"\n}");
        EXPECT_EQ(warnings.size(), 1u) << content.substr(0, 20);
    }
}

TEST_F(DataUtilityTest, AFailedWriteKeepsTheOldFileAndIsReported) {
    ASSERT_TRUE(DataUtility::Save(GameConstants::CURRENT_LEVEL, 5));
    const std::string before = FileText();
    // A folder where the temporary file would go makes every write fail, even for a privileged user.
    std::filesystem::create_directories(Files::TemporaryFor(SaveFile()) / "in the way");

    EXPECT_FALSE(DataUtility::Save(GameConstants::CURRENT_LEVEL, 6));
    // A save tries three times and logs each failed attempt; SaveAsync below adds three more.
    EXPECT_EQ(SaveFailures(), 3);
    const auto task = DataUtility::SaveAsync(GameConstants::CURRENT_LEVEL, 6);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_NE(task.Failure().find("Game Local Data.json"), std::string::npos);
    EXPECT_EQ(SaveFailures(), 6);
    errors.clear();
    EXPECT_FALSE(DataUtility::SaveWithReferenceLoopHandling(GameConstants::CURRENT_LEVEL, 6));
    EXPECT_EQ(SaveFailures(), 0);  // its single attempt fails quietly
    // The old file survives because new content goes to the temporary file first.
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(DataUtility::Load<int>(GameConstants::CURRENT_LEVEL, 1), 5);

    std::filesystem::remove_all(Files::TemporaryFor(SaveFile()));
    EXPECT_FALSE(DataUtility::SaveAsync(GameConstants::CURRENT_LEVEL, 6).IsFaulted());
    EXPECT_EQ(DataUtility::Load<int>(GameConstants::CURRENT_LEVEL, 1), 6);
}

TEST_F(DataUtilityTest, ADamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
    WriteSaveFile("{damaged");
    // Takes up the names damaged-1 to damaged-1000. With no free name left the save fails, as
    // going on would destroy the damaged content without a copy.
    for (int n = 1; n <= 1000; ++n)
        TempFolder::WriteFile(folder / ("Game Local Data.json.damaged-" + std::to_string(n)), "");

    EXPECT_TRUE(DataUtility::SaveAsync(GameConstants::CURRENT_LEVEL, 2).IsFaulted());
    EXPECT_EQ(SaveFailures(), 3);
    EXPECT_EQ(FileText(), "{damaged");
}

TEST_F(DataUtilityTest, AnUnreadableFileGivesDefaultsAndFailsTheSave) {
    // A folder under the file's name can be neither read as a file nor replaced by one; the entry
    // inside keeps it from being empty, so a plain removal would fail too.
    std::filesystem::create_directories(SaveFile() / "inside");
    EXPECT_EQ(DataUtility::Load<int>(GameConstants::CURRENT_LEVEL, 1), 1);
    EXPECT_TRUE(
        DataUtility::LoadAsync<int>(GameConstants::SAVE_FILE_NAME, GameConstants::CURRENT_LEVEL, 1).IsFaulted());
    EXPECT_FALSE(DataUtility::Save(GameConstants::CURRENT_LEVEL, 2));
    EXPECT_EQ(SaveFailures(), 3);
    EXPECT_TRUE(std::filesystem::is_directory(SaveFile() / "inside"));
}

// An empty file counts as Missing, like no file or no key. DoesNotFit means the file was read and
// the key found, but the value is of another type; Unreadable means the content could not be read
// or parsed.
TEST_F(DataUtilityTest, TryLoadTellsAMissingValueFromOneThatCouldNotBeRead) {
    using Result = DataUtility::LoadResult;
    struct Case {
        const char* what;
        std::function<void()> prepare;
        Result expected;
    };
    const std::vector<Case> cases = {
        {"no file", [] {}, Result::Missing},
        {"empty file", [this] { WriteSaveFile(""); }, Result::Missing},
        {"no such key", [this] { WriteSaveFile(R"({"NUM_LEVEL_LOOP": "1"})"); }, Result::Missing},
        {"a value", [this] { WriteSaveFile(R"({"Current Level": "7"})"); }, Result::Value},
        {"a value of another type", [this] { WriteSaveFile(R"({"Current Level": "\"seven\""})"); }, Result::DoesNotFit},
        {"a damaged file", [this] { WriteSaveFile(R"({"Current Level": "7")"); }, Result::Unreadable},
        {"a folder in its place", [this] { std::filesystem::create_directory(SaveFile()); }, Result::Unreadable},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(SaveFile());
        c.prepare();
        int level = -1;
        EXPECT_EQ(DataUtility::TryLoad(GameConstants::CURRENT_LEVEL, level), c.expected) << c.what;
        EXPECT_EQ(level, c.expected == Result::Value ? 7 : -1) << c.what;  // untouched unless found
    }
}

TEST_F(DataUtilityTest, OtherFilesAndKeysAreSeparate) {
    // The file name is given without its extension; .json is added. The key is the same as in the
    // main file, which must not see this value.
    DataUtility::Save("Other", GameConstants::CURRENT_LEVEL, 9);
    EXPECT_TRUE(std::filesystem::exists(folder / "Other.json"));
    EXPECT_EQ(DataUtility::Load<int>(GameConstants::CURRENT_LEVEL, 1), 1);
    const auto loaded = DataUtility::LoadAsync<int>("Other", GameConstants::CURRENT_LEVEL, 1);
    ASSERT_FALSE(loaded.IsFaulted());
    EXPECT_EQ(loaded.Result(), 9);
    // An absent key is no fault: the task carries the default, 4.
    const auto missing = DataUtility::LoadAsync<int>("Other", GameConstants::NUM_LEVEL_LOOP, 4);
    ASSERT_FALSE(missing.IsFaulted());
    EXPECT_EQ(missing.Result(), 4);
}

TEST_F(DataUtilityTest, WithoutADataFolderTheFilesLiveInMemory) {
    Assets::SetDataFolder({});
    ASSERT_TRUE(DataUtility::Save(GameConstants::CURRENT_LEVEL, 4));
    EXPECT_EQ(DataUtility::Load<int>(GameConstants::CURRENT_LEVEL, 1), 4);
    // Joining an empty folder and the name could yield a path in the working directory or, with a
    // slash, in the root; neither file may appear.
    EXPECT_FALSE(std::filesystem::exists("Game Local Data.json"));
    EXPECT_FALSE(std::filesystem::exists("/Game Local Data.json"));
}

}  // namespace
