/*
 * Drives the components that turn a button click, an enabled node or a direct call into a sound,
 * and reads the result from the controller's one-shot sources and the haptics journal. Clicks and
 * enabling wait a tenth of a second before they sound, so the tests look shortly before and
 * shortly after that moment. The direct call sounds at once.
 */
#include <gtest/gtest.h>

#include "Kit/Sounds/PlaySfx.h"
#include "Kit/Sounds/PlaySfxOnClick.h"
#include "Kit/Sounds/PlaySfxOnEnable.h"
#include "Platform/UI/Button.h"
#include "SoundsTestSupport.h"

namespace {

using namespace sounds_test;

class PlaySfxTest : public SoundsFixture {
protected:
    void SetUp() override {
        SoundsFixture::SetUp();
        Haptics::SetSupported(true);
        // The two sound types have different clips, so a test can tell from the clip which
        // component played.
        controller = &MakeController({{SoundType::ButtonClick, click, 1, 1}, {SoundType::RopeCut, drop, 1, 1}});
    }

    /// The clips that the one-shot sources are playing.
    std::vector<ClipRef> Playing() const {
        std::vector<ClipRef> clips;
        for (AudioSource* source : OneShots(*controller))
            if (source->IsPlaying()) clips.push_back(source->clip);
        return clips;
    }

    SoundsController* controller = nullptr;
};

TEST_F(PlaySfxTest, AClickSoundsAndBuzzesATenthOfARealSecondLaterEvenWithTimeStopped) {
    struct Case {
        bool useHaptic;
        SoundType type;
        ClipRef expected;
    };
    for (const Case& c : {Case{true, SoundType::ButtonClick, click}, Case{false, SoundType::RopeCut, drop}}) {
        SCOPED_TRACE(c.useHaptic);
        Haptics::ClearJournal();
        Button* button = nullptr;
        SceneManager::Instantiate([&](Node& root) {
            button = &root.Add<Button>();
            auto& sfx = root.Add<PlaySfxOnClick>();
            sfx.useHaptic = c.useHaptic;
            sfx.soundType = c.type;
        });
        // With game time stopped, only a delay counted in real time can end.
        Time::SetScale(0);
        button->Click();
        button->node().SetActive(false);  // a button that closes its own panel still sounds
        // Checks both sides of the delay: nothing at 0.08 s, and sound at 0.08 + 0.03 = 0.11 s.
        Run(0.08);
        EXPECT_TRUE(Playing().empty());
        EXPECT_TRUE(Haptics::Journal().empty());
        Run(0.03);
        EXPECT_EQ(Playing(), std::vector<ClipRef>{c.expected});
        EXPECT_EQ(Haptics::Journal(),
                  c.useHaptic ? std::vector<HapticPreset>{HapticPreset::Medium} : std::vector<HapticPreset>{});
        Time::SetScale(1);
        // Lets the clip run out at normal speed, so the next case starts with no source playing.
        Run(1);
    }
}

TEST_F(PlaySfxTest, AClickListenerIsOnlyThereWhileEnabled) {
    Button* button = nullptr;
    PlaySfxOnClick* sfx = nullptr;
    SceneManager::Instantiate([&](Node& root) {
        button = &root.Add<Button>();
        sfx = &root.Add<PlaySfxOnClick>();
    });
    EXPECT_EQ(button->onClick.ListenerCount(), 1);
    // Disabling takes the listener off the button, so the click below reaches nobody, and 0.2 s is
    // long enough for a delayed sound to have shown.
    sfx->SetEnabled(false);
    EXPECT_EQ(button->onClick.ListenerCount(), 0);
    button->Click();
    Run(0.2);
    EXPECT_TRUE(Playing().empty());

    // Without a button beside it, the component has nothing to hear and does nothing.
    SceneManager::Instantiate([](Node& root) { root.Add<PlaySfxOnClick>(); });
    Run(0.2);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(PlaySfxTest, EnablingSoundsEachTimeAndAnEditorEventAtOnce) {
    Node* panel = nullptr;
    PlaySfx* sfx = nullptr;
    SceneManager::Instantiate([&](Node& root) {
        panel = &root;
        // Its sound type is left alone, and the click clip expected below shows that it defaults
        // to the button click.
        root.Add<PlaySfxOnEnable>();
        sfx = &root.Add<PlaySfx>();
        sfx->soundType = SoundType::RopeCut;
    });
    Run(0.05);
    EXPECT_TRUE(Playing().empty());
    Run(0.06);
    EXPECT_EQ(Playing(), std::vector<ClipRef>{click});
    // Ends the first sound, so the click found after the node is enabled again must be a new one.
    Run(1);

    panel->SetActive(false);
    panel->SetActive(true);
    Run(0.11);
    EXPECT_EQ(Playing(), std::vector<ClipRef>{click});

    sfx->PlaySound();
    // No time passes after the call: the click is still sounding and the rope clip has joined it.
    EXPECT_EQ(Playing().size(), 2u);
    EXPECT_EQ(Haptics::Journal(), std::vector<HapticPreset>{});  // only a click asks for a buzz
}

}  // namespace
