/*
 * Writes values through DatabaseManager and reads them back both through it and raw through
 * Preferences, which pins the stored form as well as the round trip. Keys and values are scrambled
 * unit by unit with the low 16 bits of one key; a date's value is the exception and is stored as
 * plain digits under a scrambled key. The fixture points the data folder at a temporary one and
 * gathers log lines above Info. The scramble key is read from the environment once and then kept,
 * so the tests that set the variable need a process in which no key has been read yet.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <locale>

#include "Kit/Configurations/RemoteConfigKey.h"
#include "Kit/Database/DatabaseIntState.h"
#include "Kit/Database/DatabaseManager.h"
#include "Kit/Database/Scramble.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/Utf16.h"
#include "Platform/TempFolder.h"

namespace {

class DatabaseManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        // Keeps the lines of every level but Info, so a test can demand that its reads stayed
        // silent or count what was reported.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) warnings.emplace_back(line);
        });
        Assets::SetDataFolder(folder.Path());
    }

    /// The raw preference key of a kit key, scrambled by hand with the default key.
    static std::u16string RawKey(std::u16string_view key) { return Scrambled(key); }
    // Repeats the xor instead of calling Scramble::Apply, so a change in that function shows up as
    // a mismatch with the stored forms. The mask matters because a unit holds 16 bits while the
    // key is wider.
    static std::u16string Scrambled(std::u16string_view text) {
        std::u16string result;
        for (char16_t unit : text) result += char16_t(unit ^ (RemoteConfigKey::EncyptionStringKey & 0xFFFF));
        return result;
    }
    /// Stores a raw text under a kit key, as a damaged or foreign file would.
    static void StoreRaw(std::u16string_view key, std::u16string_view scrambledText) {
        // The key is scrambled here but the text is stored as given, so a caller passes it through
        // Scrambled first unless damage is wanted.
        Preferences::SetText16(RawKey(key), scrambledText);
    }

    TempFolder folder;
    std::vector<std::string> warnings;
};

// All 65536 UTF-16 units in rising order, including the zero unit and unpaired surrogates. The
// counter is wider than char16_t because a 16-bit one would wrap after 0xFFFF and the loop would
// never end.
std::u16string EveryUnit() {
    std::u16string text;
    for (unsigned unit = 0; unit <= 0xFFFF; ++unit) text += char16_t(unit);
    return text;
}

// Under this facet a stream prints 1234.5 as `1.234,5`, which shows up any stored text that
// depends on the global locale.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(DatabaseManagerTest, EveryTypeRoundTripsThroughTheFile) {
    const std::string everyUnit = Utf16::ToUtf8(EveryUnit());
    // The extra 1234567 ticks of 100 ns are about 0.12 s, so a store that kept whole seconds would
    // fail the comparison.
    const DateTime date = DateTime{DateTime::FromCivil(2027, 3, 10, 9, 30).ticks + 1234567};
    DatabaseManager::SetInt("Coins", INT_MIN);
    DatabaseManager::SetFloat("Timer", 0.1f);
    DatabaseManager::SetDouble("Revenue", 1.0 / 3);
    DatabaseManager::SetString("Offer", everyUnit);
    DatabaseManager::SetString("Empty", "");
    DatabaseManager::SetBool("Sound", true);
    DatabaseManager::SetTime("FREE_LIVES_TIME_KEY", date);
    DatabaseIntState("OfferIndex").SetState(3);
    DatabaseManager::SetString(everyUnit, "a key of every unit");
    ASSERT_TRUE(DatabaseManager::Save());

    // Reads the file again, so the checks below test what was written to disk and not what was
    // still in memory.
    Preferences::Load();
    EXPECT_EQ(DatabaseManager::GetInt("Coins", 0), INT_MIN);
    EXPECT_EQ(DatabaseManager::GetFloat("Timer", 0), 0.1f);
    EXPECT_EQ(DatabaseManager::GetDouble("Revenue", 0), 1.0 / 3);
    EXPECT_EQ(DatabaseManager::GetString("Offer", ""), everyUnit);
    EXPECT_EQ(DatabaseManager::GetString("Empty", "default"), "");  // an empty text is still a text
    EXPECT_TRUE(DatabaseManager::GetBool("Sound", false));
    EXPECT_EQ(DatabaseManager::GetInt("Sound", 0), 1);
    EXPECT_EQ(DatabaseManager::GetTime("FREE_LIVES_TIME_KEY", DateTime{}), date);
    EXPECT_EQ(DatabaseIntState("OfferIndex").GetState(0), 3);
    EXPECT_EQ(DatabaseManager::GetString(everyUnit, ""), "a key of every unit");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(DatabaseManagerTest, StoredFormsAreScrambledInvariantTexts) {
    // The locale owns the facet and deletes it, so there is no matching delete here. The global
    // locale belongs to the whole process, so the previous one is put back right after the writes.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    DatabaseManager::SetInt("Coins", 10);
    DatabaseManager::SetFloat("Timer", 1234.5f);
    DatabaseManager::SetBool("Sound", false);
    DatabaseManager::SetString("Name", "Zoë");
    DatabaseManager::SetTime("Start", DateTime{});
    std::locale::global(previous);

    EXPECT_EQ(Preferences::GetText16(RawKey(u"Coins")), Scrambled(u"10"));  // two units, scrambled as a whole
    EXPECT_EQ(Preferences::GetText16(RawKey(u"Timer")), Scrambled(u"1234.5"));
    EXPECT_EQ(Preferences::GetText16(RawKey(u"Sound")), Scrambled(u"0"));
    EXPECT_EQ(Preferences::GetText16(RawKey(u"Name")), Scrambled(u"Zoë"));
    // A date is its packed value in plain digits: the smallest local date is the local kind bit alone.
    EXPECT_EQ(Preferences::GetText16(RawKey(u"Start")), u"-9223372036854775808");
    // Nothing is found under the plain key.
    EXPECT_FALSE(Preferences::HasKey("Coins"));
    EXPECT_TRUE(DatabaseManager::HasKey("Coins"));
    DatabaseManager::RemoveKey("Coins");
    EXPECT_FALSE(DatabaseManager::HasKey("Coins"));
    EXPECT_FALSE(Preferences::HasKey(RawKey(u"Coins")));
}

TEST_F(DatabaseManagerTest, DatesOfEveryKindReadBack) {
    const DateTime newYear = DateTime::FromCivil(2017, 1, 1);
    struct Case {
        std::u16string_view stored;
        DateTime expected;
    };
    // The top two bits of the 64-bit value hold the kind and the lower 62 the ticks. For the same
    // new year, universal is 2^62 + 636188256000000000 = 5247874274427387904, and local sets the
    // sign bit, which gives the negative number. The last text is 2^62 - 1: no kind bit, but ticks
    // too large for a date. DateTime{7} equals none of the valid dates, so a fallback is
    // recognisable.
    const Case cases[] = {
        {u"636188256000000000", newYear},        // unspecified kind: the ticks alone
        {u"5247874274427387904", newYear},       // universal kind
        {u"-8587183780854775808", newYear},      // local kind
        {u" 636188256000000000 ", newYear},      // blanks around
        {u"", DateTime{7}},                      // empty reads as missing
        {u"yesterday", DateTime{7}},             //
        {u"6.3618825600000E+17", DateTime{7}},   // a number, but not an integer text
        {u"99999999999999999999", DateTime{7}},  // beyond 64 bits
        {u"4611686018427387903", DateTime{7}},   // ticks beyond year 9999
    };
    for (const auto& c : cases) {
        Preferences::SetText16(RawKey(u"Start"), c.stored);
        EXPECT_EQ(DatabaseManager::GetTime("Start", DateTime{7}), c.expected) << Utf16::ToUtf8(c.stored);
    }
    Preferences::SetInt(Utf16::ToUtf8(RawKey(u"Start")), 5);  // an int where a text belongs
    EXPECT_EQ(DatabaseManager::GetTime("Start", DateTime{7}), DateTime{7});
    EXPECT_EQ(DatabaseManager::GetTime("Missing", DateTime{7}), DateTime{7});
}

TEST_F(DatabaseManagerTest, EmptyUnreadableOrForeignEntriesGiveTheDefault) {
    // Far more digits than an int can hold: the length of a damaged entry must not matter, it
    // gives the default like any other unreadable text.
    const std::u16string hugeNumber(100000, u'9');
    for (std::u16string_view text :
         {std::u16string_view(u""), std::u16string_view(u"abc"), std::u16string_view(u"12.9"),
          std::u16string_view(u"1,5"), std::u16string_view(u"99999999999"), std::u16string_view(hugeNumber)}) {
        StoreRaw(u"Coins", Scrambled(text));
        EXPECT_EQ(DatabaseManager::GetInt("Coins", 7), 7) << Utf16::ToUtf8(text).substr(0, 20);
        EXPECT_FALSE(DatabaseManager::GetBool("Coins", false));
    }
    for (std::u16string_view text : {u"", u"1e39", u"0,5", u"nope"}) {
        StoreRaw(u"Timer", Scrambled(text));
        EXPECT_EQ(DatabaseManager::GetFloat("Timer", 2.5f), 2.5f) << Utf16::ToUtf8(text);
        // 1e39 lies beyond the largest float, about 3.4e38, but well within a double, so the same
        // entry gives the default above and its value here.
        EXPECT_EQ(DatabaseManager::GetDouble("Timer", 2.5), text == u"1e39" ? 1e39 : 2.5) << Utf16::ToUtf8(text);
    }
    // Flags are true only at exactly 1.
    DatabaseManager::SetInt("Sound", 2);
    // The default is true, so the false comes from the stored 2: a readable number other than 1 is
    // an answer, not a missing entry.
    EXPECT_FALSE(DatabaseManager::GetBool("Sound", true));
    // Entries of another type than text, as a foreign writer leaves them.
    const std::string rawName = Utf16::ToUtf8(RawKey(u"Name"));
    Preferences::SetInt(rawName, 12);
    EXPECT_EQ(DatabaseManager::GetString("Name", "Guest"), "Guest");
    // Even GetInt refuses an entry stored as a raw int, because the kit keeps its numbers as
    // scrambled texts.
    EXPECT_EQ(DatabaseManager::GetInt("Name", 7), 7);
    EXPECT_EQ(DatabaseManager::GetString("Missing", "Guest"), "Guest");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(DatabaseManagerTest, TheScrambleIsLengthPreservingAndItsOwnInverse) {
    const std::u16string everyUnit = EveryUnit();
    // Key 0 changes nothing, -1 flips all 16 bits of a unit, and 0x10000 acts like 0 because its
    // low 16 bits are zero.
    for (int32_t key : {RemoteConfigKey::EncyptionStringKey, 0, -1, 0x10000}) {
        const auto once = Scramble::Apply(everyUnit, key);
        EXPECT_EQ(once.size(), everyUnit.size());
        EXPECT_EQ(Scramble::Apply(once, key), everyUnit);
    }
    EXPECT_EQ(Scramble::Apply(u"", 12345), u"");
    EXPECT_EQ(Scramble::Apply(u"A", 0x10001), u"@");  // only the low 16 bits count
    EXPECT_NE(DatabaseManager::Encrypt(u"Coins"), u"Coins");
}

TEST_F(DatabaseManagerTest, TheScrambleKeyComesFromTheEnvironmentOnce) {
    ::setenv("TINTGATE_SCRAMBLE_KEY", "0x1234", 1);
    EXPECT_EQ(DatabaseManager::ScrambleKey(), 0x1234);
    DatabaseManager::SetInt("Coins", 5);
    EXPECT_EQ(Preferences::GetText16(Scramble::Apply(u"Coins", 0x1234)), Scramble::Apply(u"5", 0x1234));
    ::setenv("TINTGATE_SCRAMBLE_KEY", "99", 1);
    EXPECT_EQ(DatabaseManager::ScrambleKey(), 0x1234);  // read once

    // Entries written under one key are absent under another.
    DatabaseManager::SetScrambleKey(RemoteConfigKey::EncyptionStringKey);
    // The name itself is scrambled, so a new key looks under another name and finds nothing; the
    // old entry is not decoded wrongly.
    EXPECT_FALSE(DatabaseManager::HasKey("Coins"));
    EXPECT_EQ(DatabaseManager::GetInt("Coins", -1), -1);
}

TEST_F(DatabaseManagerTest, AMalformedKeyInTheEnvironmentKeepsTheDefault) {
    ::setenv("TINTGATE_SCRAMBLE_KEY", "secret", 1);
    EXPECT_EQ(DatabaseManager::ScrambleKey(), RemoteConfigKey::EncyptionStringKey);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
