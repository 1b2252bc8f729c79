#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Platform/Core/Assets.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/LocalizedText.h"
#include "UITestSupport.h"

using namespace ui_test;

class LocalizationTest : public WindowlessUI {
protected:
    void SetUp() override {
        WindowlessUI::SetUp();
        folder = std::filesystem::temp_directory_path() / fmt::format("tintgate-texts-{}", ::getpid());
        std::filesystem::create_directories(folder / "Localization");
        Write("en.json", R"({"Title": "Level {0}", "Coins": "{0} coins, {1} lives", "OnlyEnglish": "Hello"})");
        Write("ja.json", R"({"Title": "レベル{0}", "Coins": "コイン{0}枚・ライフ{1}"})");
        Write("xx.json", R"({"Title": 3})");
        Assets::SetRoots(folder);
        Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
        Log::SetQuiet(true);
        Localization::SetLanguage("en");
    }
    void TearDown() override {
        Log::SetSink({});
        std::filesystem::remove_all(folder);
        WindowlessUI::TearDown();
    }
    void Write(const char* name, const char* json) const { std::ofstream(folder / "Localization" / name) << json; }

    std::filesystem::path folder;
    std::vector<std::string> logged;
};

// Texts come from the language's file with their places filled; a key the language lacks falls back to English,
// then to the key itself, logged once.
TEST_F(LocalizationTest, LooksUpKeysWithParameters) {
    EXPECT_EQ(Localization::Get("Title", 24), "Level 24");
    EXPECT_EQ(Localization::Get("Coins", 1240, "5"), "1240 coins, 5 lives");
    ASSERT_TRUE(Localization::SetLanguage("ja"));
    EXPECT_EQ(Localization::Get("Coins", 3, 4), "コイン3枚・ライフ4");
    EXPECT_EQ(Localization::Get("OnlyEnglish"), "Hello");
    EXPECT_EQ(Localization::Get("Missing.Key"), "Missing.Key");
    EXPECT_EQ(Localization::Get("Missing.Key"), "Missing.Key");
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(), [](auto& l) { return l.find("Missing.Key") != l.npos; }), 1);
    EXPECT_EQ(Localization::Format("{1} of {0}, {2} {x}", {"3", "5"}), "5 of 3, {2} {x}");

    // A language without a file, or with a broken one, changes nothing; the broken file is named.
    EXPECT_FALSE(Localization::SetLanguage("fr"));
    EXPECT_FALSE(Localization::SetLanguage("xx"));
    EXPECT_EQ(Localization::Language(), "ja");
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](auto& l) { return l.find("xx.json") != l.npos; }));
}

// A localised text shows its key in the current language and follows a switch at once.
TEST_F(LocalizationTest, LanguageSwitchUpdatesLocalizedTexts) {
    Canvas& canvas = MakeCanvas();
    UIRect& rect = MakeRect(canvas.node(), "Title", {0, 0}, {600, 100});
    auto& text = rect.node().Add<Text>();
    auto& localized = rect.node().Add<LocalizedText>();
    localized.SetKey("Title", {"7"});
    EXPECT_EQ(text.GetText(), "Level 7");
    int switches = 0;
    Localization::LanguageChanged().AddListener([&] { ++switches; });
    Localization::SetLanguage("ja");
    EXPECT_EQ(text.GetText(), "レベル7");
    EXPECT_EQ(switches, 1);

    // Hidden, it does not follow; shown again, it catches up.
    rect.node().SetActive(false);
    Localization::SetLanguage("en");
    EXPECT_EQ(text.GetText(), "レベル7");
    rect.node().SetActive(true);
    EXPECT_EQ(text.GetText(), "Level 7");
}
