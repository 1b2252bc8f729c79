/*
 * Checks that stored preferences come back from disk with their types and text intact, and that
 * bad files or a blocked folder lose nothing. Each test gets its own temporary data folder, while
 * the store itself is shared static state. The usual path is to set values or write a file by
 * hand, save, load again and compare, with the captured warnings showing whether the store
 * complained.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Preferences.h"
#include "TempFolder.h"

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // Everything above Info lands in the warnings list, so a test can demand silence or an exact
    // number of complaints. The data folder is switched last, once the sink is already listening.
    void SetUp() override {
        Log::SetQuiet(true);
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) warnings.emplace_back(line);
        });
        Assets::SetDataFolder(folder.Path());
    }

    // Reads the file on disk, so it shows what was last saved and not values still held in memory.
    std::string FileText() const { return TempFolder::ReadFile(folder / "preferences.json"); }

    TempFolder folder;
    std::vector<std::string> warnings;
};

/// Every 16-bit unit there is, in one text: lone surrogates, U+0000 and U+FFFF among them.
std::u16string EveryUnit() {
    std::u16string text;
    // The counter is wider than 16 bits on purpose: a char16_t would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (unsigned unit = 0; unit <= 0xFFFF; ++unit) text += char16_t(unit);
    return text;
}

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossAReload) {
    // The values sit at awkward spots: the smallest int, a float without a fraction, one with no
    // exact binary form, one close to the float maximum, and an empty key.
    Preferences::SetInt("BaseGameFirstTime", 7);
    Preferences::SetInt("min", INT_MIN);
    Preferences::SetFloat("whole", 1.0f);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("huge", 3.4e38f);
    Preferences::SetString("text", "héllo, 世界");
    Preferences::SetString("", "the empty key");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save());

    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("BaseGameFirstTime", 0), 7);
    EXPECT_EQ(Preferences::GetInt("min", 0), INT_MIN);
    EXPECT_EQ(Preferences::GetFloat("whole", 0), 1.0f);
    EXPECT_EQ(Preferences::GetFloat("tenth", 0), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("huge", 0), 3.4e38f);
    EXPECT_EQ(Preferences::GetString("text"), "héllo, 世界");
    EXPECT_EQ(Preferences::GetString(""), "the empty key");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // A value is read only as the type it was written as.
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
    // Numbers are not converted either way: a stored int read as a float gives the fallback, just
    // like text read as an int.
    EXPECT_EQ(Preferences::GetFloat("BaseGameFirstTime", -1), -1);
    EXPECT_EQ(Preferences::GetString("BaseGameFirstTime", "fallback"), "fallback");
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);

    const auto json = nlohmann::json::parse(FileText());
    EXPECT_TRUE(json.at("whole").is_number_float());
    EXPECT_TRUE(json.at("BaseGameFirstTime").is_number_integer());
    // The decimal point is what keeps a whole float from being read back as an int.
    EXPECT_NE(FileText().find("\"whole\": 1.0"), std::string::npos);
    // The comma right after the digits proves that the shortest form was written, not a longer one
    // such as 0.10000000149.
    EXPECT_NE(FileText().find("\"tenth\": 0.1,"), std::string::npos);
    EXPECT_NE(FileText().find("\"héllo, 世界\""), std::string::npos);  // plain text stays readable
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferencesTest, AnySixteenBitTextRoundTripsAsKeyAndValue) {
    const std::vector<std::u16string> texts = {
        u"",
        std::u16string(1, char16_t(0xD800)),     // a lone high surrogate
        std::u16string{char16_t(0xDC00), u'x'},  // a lone low surrogate
        std::u16string(u"a\0b", 3),              // U+0000 inside
        std::u16string(1, char16_t(0xFFFF)),     //
        u"\U0001F600 paired",                    // a proper pair stays plain
        u"~u16:0041",                            // looks like the tagged form, is not
        EveryUnit(),
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each text is a key whose value is the next text, with the last wrapping round to the
        // first, so every one is tried in both roles.
        Preferences::SetText16(texts[i], texts[(i + 1) % texts.size()]);
    }
    ASSERT_TRUE(Preferences::Save());

    Preferences::Load();
    for (size_t i = 0; i < texts.size(); ++i) {
        // The index is printed instead of the text, much of which could not be shown.
        ASSERT_TRUE(Preferences::HasKey(texts[i])) << i;
        EXPECT_EQ(Preferences::GetText16(texts[i], u"missing"), texts[(i + 1) % texts.size()]) << i;
    }
    EXPECT_TRUE(warnings.empty());
    EXPECT_NE(FileText().find("\"\U0001F600 paired\""), std::string::npos);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndAFreshStoreBegins) {
    // In turn: an object cut short, two roots that are valid JSON but not objects, text that is
    // not UTF-8, and nesting 200,000 deep, which would exhaust the stack of a parser that recurses
    // for each level.
    const std::vector<std::string> damaged = {
        "{\"Coins\": 12", "[1, 2, 3]", "\"just text\"", "{\"bad utf-8\": \"\xff\xfe\"}",
        "{\"deep\": " + std::string(200000, '[') + std::string(200000, ']') + "}"};
    for (const auto& content : damaged) {
        // Emptying the folder each round makes the copy kept aside start at number 1 again, the
        // name checked below.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        TempFolder::WriteFile(folder / "preferences.json", content);
        warnings.clear();

        Preferences::Load();

        EXPECT_FALSE(Preferences::HasKey("Coins")) << content;
        EXPECT_EQ(TempFolder::ReadFile(folder / "preferences.json.damaged-1"), content);
        EXPECT_EQ(warnings.size(), 1u) << content;
        Preferences::SetInt("Coins", 5);
        ASSERT_TRUE(Preferences::Save());
        // Only the new entry may be in the file; in the first round this also shows that the 12
        // from the cut-off object did not slip in.
        EXPECT_EQ(nlohmann::json::parse(FileText()), nlohmann::json({{"Coins", 5}}));
    }
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideToo) {
    // A folder takes the place of the file, so it cannot be read as one; the folder inside shows
    // later that it was moved with its contents.
    std::filesystem::create_directories(folder / "preferences.json" / "inside");

    Preferences::SetInt("Lives", 3);  // the first access loads

    EXPECT_TRUE(std::filesystem::is_directory(folder / "preferences.json.damaged-1" / "inside"));
    ASSERT_TRUE(Preferences::Save());
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("Lives", 0), 3);
}

TEST_F(PreferencesTest, EntriesOfAnotherKindAreSkippedAndTheRestKept) {
    TempFolder::WriteFile(folder / "preferences.json",
                          R"({"kept": 1, "null": null, "list": [1], "big": 5000000000, "badTag": "~u16:zz",
                              "float": 2.5, "text": "t"})");

    Preferences::Load();

    EXPECT_EQ(Preferences::GetInt("kept", 0), 1);
    EXPECT_EQ(Preferences::GetFloat("float", 0), 2.5f);
    EXPECT_EQ(Preferences::GetString("text"), "t");
    for (const char* key : {"null", "list", "big", "badTag"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
    // One warning for each skipped entry: a null, a list, 5000000000, which is beyond the 32-bit
    // limit of 2147483647, and a tag followed by characters that are not hex digits.
    EXPECT_EQ(warnings.size(), 4u);
    // Bad entries alone do not make the file count as damaged, so it stays in place.
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.damaged-1"));
}

TEST_F(PreferencesTest, SaveReportsAFolderThatCannotBeWrittenAndTriesAgainLater) {
    const auto data = folder / "DATA";
    // A plain file sits where the data folder should be, so nothing can be created beneath it.
    TempFolder::WriteFile(data, "a file in the way");
    Assets::SetDataFolder(data);

    Preferences::SetInt("Coins", 40);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(Preferences::GetInt("Coins", 0), 40);

    std::filesystem::remove(data);
    // No value has been set since the failure, so the store must have remembered that it still has
    // something to write; it must also create the folder, which no longer exists.
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("Coins", 0), 40);
}

}  // namespace
