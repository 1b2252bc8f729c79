/*
 * Tests the controller that plays effects, delayed effects and music, through its static calls and
 * through settings events. A request looks up clip, volume and pitch by sound type and plays on a
 * one-shot source that is later reused. Whether anything sounds depends on stored preferences and
 * on switches held in memory, and the two can disagree, which several tests set up on purpose.
 * Preferences must be stored before the controller is made, because it loads its switches then.
 * Delays, fades and returning sources need engine time to run.
 */
#include <gtest/gtest.h>

#include "Kit/Events/AppEvents.h"
#include "Platform/Core/Log.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Loading/GameVariableInitializer.h"
#include "Scripts/Utility/GlobalPrefs.h"
#include "SoundsTestSupport.h"

namespace {

using namespace sounds_test;
using SoundsControllerTest = SoundsFixture;

TEST_F(SoundsControllerTest, TheStoredSoundSettingSilencesPlaySoundButNotADelayedSound) {
    SoundsController::PlaySound(SoundType::ButtonClick);  // no controller yet: nothing, and no harm

    // Must come before MakeController, which loads the switch from this setting.
    GlobalPrefs::SetSound(0);
    SoundsController& controller = MakeController({{SoundType::ButtonClick, click, 1, 1}});
    EXPECT_FALSE(SoundsController::SoundEffects());  // loaded from the stored setting
    // Turns on the switch in memory while the stored setting stays 0. PlaySound also obeys the
    // stored one and stays silent, whereas the delayed call goes by the switch.
    EventManager::DoFireOnEnableGameSound(true);
    ASSERT_TRUE(SoundsController::SoundEffects());

    SoundsController::PlaySound(SoundType::ButtonClick);
    EXPECT_EQ(Audio::PlayingCount(), 1);  // the background music alone
    EXPECT_TRUE(OneShots(controller).empty());

    SoundsController::PlayDelayedSound(SoundType::ButtonClick, 0.5f);
    // The sound is due at 0.5 s: silent at 0.45, playing at 0.55.
    Run(0.45);
    EXPECT_EQ(PlayingOneShots(controller), 0);
    Run(0.1);
    EXPECT_EQ(PlayingOneShots(controller), 1);

    // The delay is game time: at time scale 0 it never comes; with effects off when it comes, nothing plays.
    Run(1);
    Time::SetScale(0);
    SoundsController::PlayDelayedSound(SoundType::ButtonClick, 0.2f);
    Run(1);
    EXPECT_EQ(PlayingOneShots(controller), 0);
    // The sound was requested while effects were on, so its silence shows that the switch is read
    // when the delay ends, not when the call is made.
    EventManager::DoFireOnEnableGameSound(false);
    Time::SetScale(1);
    Run(0.3);
    EXPECT_EQ(PlayingOneShots(controller), 0);
}

TEST_F(SoundsControllerTest, EffectsTogetherTakeTheirOwnSourcesWhichComeBackHalfASecondAfterTheirClips) {
    SoundsController& controller =
        MakeController({{SoundType::ButtonClick, click, 1, 1}, {SoundType::BlockDrop, drop, 1, 1}});
    ASSERT_TRUE(SoundsController::SoundEffects());

    SoundsController::PlaySound(SoundType::ButtonClick);
    SoundsController::PlaySound(SoundType::BlockDrop);
    auto sources = OneShots(controller);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0]->clip, click);
    EXPECT_EQ(sources[1]->clip, drop);
    EXPECT_EQ(PlayingOneShots(controller), 2);
    EXPECT_EQ(controller.IdleSourceCount(), 0);

    // The click lasts 0.2 s, so its source is due back at 0.2 + 0.5 = 0.7 s. It is still out at
    // 0.65 and idle by 0.75; the longer drop clip follows by 0.85.
    Run(0.2 + 0.45);
    EXPECT_EQ(controller.IdleSourceCount(), 0);  // the click ended, but its half second is not over
    Run(0.1);
    EXPECT_EQ(controller.IdleSourceCount(), 1);
    // A source that comes back lets go of its clip, while the other one keeps its own.
    EXPECT_EQ(sources[0]->clip, nullptr);
    EXPECT_EQ(sources[1]->clip, drop);
    Run(0.1);
    EXPECT_EQ(controller.IdleSourceCount(), 2);

    // The next effect takes the source that came back last; no new one is made.
    SoundsController::PlaySound(SoundType::ButtonClick);
    EXPECT_EQ(OneShots(controller).size(), 2u);
    EXPECT_EQ(controller.IdleSourceCount(), 1);
    // The drop's source came back after the click's, so it is the one taken, now with the click
    // clip.
    EXPECT_EQ(sources[1]->clip, click);
    EXPECT_TRUE(sources[1]->IsPlaying());
}

TEST_F(SoundsControllerTest, TheFirstEntryOfATypeGivesTheClipAndTheLastItsVolumeAndPitch) {
    // The two BlockDrop entries are mixed: the clip comes from the first, and volume 0.6 and pitch
    // 0.8 from the last. The entry of another type between them must not count.
    SoundsController& controller = MakeController({{SoundType::BlockDrop, click, 0.3f, 1.5f},
                                                   {SoundType::ButtonClick, drop, 0.9f, 1.1f},
                                                   {SoundType::BlockDrop, drop, 0.6f, 0.8f}});
    SoundsController::PlaySound(SoundType::BlockDrop);
    const auto sources = OneShots(controller);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->clip, click);
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(sources[0]->Pitch(), 0.8f);

    // A type without an entry plays nothing and reads as volume and pitch 1.
    SoundsController::PlaySound(SoundType::RopeCut);
    EXPECT_EQ(OneShots(controller).size(), 1u);
    EXPECT_EQ(controller.GetSoundClip(SoundType::RopeCut), nullptr);
    EXPECT_EQ(controller.GetSoundEffectVolume(SoundType::RopeCut), 1.f);
    EXPECT_EQ(controller.GetSoundEffectPitch(SoundType::RopeCut), 1.f);
}

TEST_F(SoundsControllerTest, AMissingClipIsLoggedOnlyWhileEffectsAreOn) {
    SoundsController& controller = MakeController({});
    std::vector<std::string> errors;
    // Replaces the sink after the controller is made, so only errors from the calls below are
    // collected.
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    controller.PlaySoundEffect(nullptr, 1, 1);
    EXPECT_EQ(errors, std::vector<std::string>{"AudioClip is null"});
    SoundsController::SetSoundSfxState(false);
    controller.PlaySoundEffect(nullptr, 1, 1);
    controller.PlaySoundEffect(click, 1, 1);
    // With effects off, the switch is checked before the clip: the second null adds no error, and
    // the good clip plays nothing.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(OneShots(controller).empty());
}

TEST_F(SoundsControllerTest, SettingsEventsReachTheControllerOnlyWhileItIsEnabled) {
    SoundsController& controller = MakeController({{SoundType::ButtonClick, click, 1, 1}});
    AudioSource& music = *controller.bg_audioSource;
    EventManager::DoFireOnEnableBackgroundMusic(false);
    // Background music is switched by volume: 0 when off, and back to 0.7 when on.
    EXPECT_EQ(music.Volume(), 0.f);
    EventManager::DoFireOnEnableBackgroundMusic(true);
    EXPECT_FLOAT_EQ(music.Volume(), 0.7f);

    // The settings record, once loaded, sets both switches as it holds them.
    SharedAssets::GameSettings().SetIsTurnOnBackgroundMusic(false);
    SharedAssets::GameSettings().SetIsTurnOnSound(false);
    GameVariableInitializer::gameSettingLoadedEvent.Invoke();
    EXPECT_EQ(music.Volume(), 0.f);
    EXPECT_FALSE(SoundsController::SoundEffects());

    // A disabled controller has left the events, so neither "on" changes anything and the sound
    // event has no listeners left.
    controller.SetEnabled(false);
    EventManager::DoFireOnEnableBackgroundMusic(true);
    EventManager::DoFireOnEnableGameSound(true);
    EXPECT_EQ(music.Volume(), 0.f);
    EXPECT_FALSE(SoundsController::SoundEffects());
    EXPECT_EQ(EventManager::OnEnableGameSound.Count(), 0);
}

TEST_F(SoundsControllerTest, TheInstanceIsTheLastCreatedAndThenAnyLeftInTheScenes) {
    EXPECT_EQ(SoundsController::Instance(), nullptr);
    SoundsController& first = MakeController({});
    SoundsController& second = MakeController({});
    EXPECT_EQ(SoundsController::Instance(), &second);
    Destroy(second.node());
    // The destroyed controller is gone after this step; the lookup then finds the one that
    // remains.
    Engine::Step(kFrame);
    EXPECT_EQ(SoundsController::Instance(), &first);
}

TEST_F(SoundsControllerTest, TheStoredMusicSettingGatesBothMusicPlayers) {
    struct Case {
        int stored;
        bool channelPlays;     // the music channel needs the switch, which loads as "exactly 1"
        bool backgroundPlays;  // the background source plays for anything above 0
    };
    // The value 2 separates the two rules: it is above 0, so the background plays, but it is not
    // exactly 1, so the channel stays off.
    for (const Case& c : {Case{1, true, true}, Case{2, false, true}, Case{0, false, false}}) {
        SCOPED_TRACE(c.stored);
        GlobalPrefs::SetMusic(c.stored);
        SoundsController& controller = MakeController({{SoundType::BgMusic, drop, 0.4f, 2}});
        // Stops whatever is already playing, so the check below sees what PlayMusic itself does.
        controller.StopMusic();
        controller.PlayMusic();
        EXPECT_EQ(controller.bg_audioSource->IsPlaying(), c.backgroundPlays);

        SoundsController::PlayMusicSound(SoundType::BgMusic);
        // The channel's node is created on demand, so a refused request leaves no child to find.
        Node* channel = controller.node().Find("BgmAudio");
        EXPECT_EQ(channel != nullptr, c.channelPlays);  // made when it first plays
        if (channel) {
            AudioSource& source = *channel->Get<AudioSource>();
            EXPECT_TRUE(source.IsPlaying());
            EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
            // The entry asks for pitch 2, but the music channel takes only its volume of 0.4 and
            // plays at normal pitch.
            EXPECT_EQ(source.Pitch(), 1.f);
            Run(1);
            EXPECT_TRUE(source.IsPlaying());  // it loops past the clip's end
            // The fade lasts 0.5 s: at 0.25 the volume lies between 0 and 0.4, and at 0.55 the
            // source has stopped.
            SoundsController::StopMusicSound(0.5f);
            Run(0.25);
            EXPECT_GT(source.Volume(), 0.f);
            EXPECT_LT(source.Volume(), 0.4f);
            Run(0.3);
            EXPECT_FALSE(source.IsPlaying());
        }
        // The next case needs a new controller, because the stored setting is read when one is
        // made.
        Destroy(controller.node());
        Engine::Step(kFrame);
    }
}

TEST_F(SoundsControllerTest, VariantsPlayInTurnOrAtRandomAmongTheirOwn) {
    const ClipRef third = Tone("third", 0.1);
    SoundsController& controller =
        MakeController({{SoundType::CoinCollect, click, 0.5f, 1}}, {{SoundType::CoinCollect, {click, drop, third}}});
    std::vector<ClipRef> inTurn;
    for (int i = 0; i < 4; ++i) inTurn.push_back(controller.GetMultiSoundClipSequential(SoundType::CoinCollect));
    // The fourth call wraps around to the first variant.
    EXPECT_EQ(inTurn, (std::vector<ClipRef>{click, drop, third, click}));
    for (int i = 0; i < 20; ++i) {
        const ClipRef drawn = controller.GetMultiSoundClip(SoundType::CoinCollect);
        EXPECT_TRUE(drawn == click || drawn == drop || drawn == third);
    }
    // A type without variants gives null in place of a clip.
    EXPECT_EQ(controller.GetMultiSoundClip(SoundType::RopeCut), nullptr);

    SoundsController::PlayMultiSoundSequential(SoundType::CoinCollect);
    ASSERT_EQ(OneShots(controller).size(), 1u);
    // Four calls in turn ended on the first variant, so the second is next. The 20 random draws in
    // between did not move the turn.
    EXPECT_EQ(OneShots(controller)[0]->clip, drop);  // the turn goes on from where it was
    // A variant has no volume of its own here; the 0.5 comes from the ordinary entry of the same
    // type.
    EXPECT_FLOAT_EQ(OneShots(controller)[0]->Volume(), 0.5f);
}

}  // namespace
