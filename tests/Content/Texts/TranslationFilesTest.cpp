// Every language the settings offer has a complete table: the keys of English, each with the same numbered places
// and the same markup, so no text falls back to English or loses a number or a picture.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/RichText.h"
#include "Scripts/Common/GameLanguage.h"

namespace {
using Table = std::map<std::string, std::string, std::less<>>;

Table Load(std::string_view code) {
    Assets::SetRoots(Assets::DefaultRoot(""));
    const std::string path = "Localization/" + std::string(code) + ".json";
    const auto text = Assets::ReadText(path);
    Table table;
    EXPECT_TRUE(text && Localization::ParseTable(*text, path, table)) << path;
    return table;
}

/// The places and tags of a text, in order: "{0}", "<sprite name=\"coin\">"...
std::multiset<std::string> Marks(const std::string& text) {
    static const std::regex mark(R"(\{\d+\}|<[^>]+>)");
    std::multiset<std::string> marks;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        marks.insert(it->str());
    return marks;
}
}  // namespace

TEST(TranslationFilesTest, EveryLanguageHasEnglishKeysAndPlaces) {
    const Table english = Load("en");
    ASSERT_FALSE(english.empty());
    for (std::string_view language : GameConstants::AvailableLanguages) {
        const std::string_view code = GameLanguage::CodeOf(language);
        if (code == Localization::kFallbackLanguage) continue;
        SCOPED_TRACE(std::string(language));
        const Table table = Load(code);
        for (const auto& [key, text] : english) {
            const auto found = table.find(key);
            if (found == table.end()) {
                ADD_FAILURE() << "missing " << key;
                continue;
            }
            EXPECT_EQ(Marks(found->second), Marks(text)) << key;
            EXPECT_FALSE(found->second.empty()) << key;
        }
        for (const auto& [key, text] : table) EXPECT_TRUE(english.contains(key)) << "not in English: " << key;
    }
}

// Every letter of every language is in the typeface, in each of its weights, so that no text shows
// an empty box in its place (as a full-width plus once did in Japanese).
TEST(TranslationFilesTest, EveryLetterHasAGlyph) {
    static const std::regex markup(R"(<[^>]+>)");
    for (std::string_view language : GameConstants::AvailableLanguages) {
        const std::string_view code = GameLanguage::CodeOf(language);
        SCOPED_TRACE(std::string(code));
        for (const auto& [key, text] : Load(code)) {
            const std::u32string letters = DecodeUtf8(std::regex_replace(text, markup, ""));
            for (FontWeight weight : {FontWeight::Regular, FontWeight::Medium, FontWeight::Bold, FontWeight::ExtraBold,
                                      FontWeight::Black}) {
                Font* font = Font::Get(weight);
                ASSERT_NE(font, nullptr);
                for (char32_t c : letters) {
                    if (c == U'\n' || c == U' ') continue;
                    EXPECT_TRUE(font->HasGlyph(c)) << key << ": U+" << std::hex << uint32_t(c) << std::dec;
                }
            }
        }
    }
}

// Each offered language has its own code, and a name the settings do not offer reads as English.
TEST(TranslationFilesTest, LanguageCodes) {
    std::set<std::string_view> codes;
    for (std::string_view language : GameConstants::AvailableLanguages) codes.insert(GameLanguage::CodeOf(language));
    EXPECT_EQ(codes, (std::set<std::string_view>{"en", "fr", "de", "it", "ja"}));
    EXPECT_EQ(GameLanguage::CodeOf("Klingon"), "en");
}
