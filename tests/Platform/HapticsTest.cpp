/*
 * Plays haptic presets with a recording output in place of a motor and checks the timing of the
 * pulses and the journal of plays. Play sends the first pulse straight away; later ones come out
 * as Engine::Step moves time on, which Run does in steps of a hundredth of a second.
 */
#include <gtest/gtest.h>

#include "Platform/Scene/Engine.h"
#include "Platform/Services/Haptics.h"

namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::SetOutput([this](const HapticPulse& pulse) { pulses.push_back(pulse); });
        Haptics::Install();
    }
    void TearDown() override { Engine::Reset(); }

    static void Run(double seconds) {
        // Adding 0.5 rounds to the nearest step, so a product a hair under a whole number does not
        // lose a frame to truncation.
        for (int frame = 0; frame < int(seconds * 100 + 0.5); ++frame) Engine::Step(0.01);
    }

    std::vector<HapticPulse> pulses;
};

TEST_F(HapticsTest, APatternPlaysItsPulsesOnTime) {
    Haptics::SetSupported(true);
    const auto success = Haptics::Pattern(HapticPreset::Success);
    ASSERT_EQ(success.size(), 2u);
    // The second pulse is due once the first has buzzed and its pause has passed, here in seconds.
    const double gap = (success[0].milliseconds + success[0].pauseAfterMs) / 1000.0;

    Haptics::Play(HapticPreset::Success);
    EXPECT_EQ(pulses.size(), 1u);  // the first buzz at once
    // Stops two steps short of the due time, and the next run goes one step past it: for a gap of
    // 0.1 s that is 8 steps, then 3 more.
    Run(gap - 0.02);
    EXPECT_EQ(pulses.size(), 1u);
    Run(0.03);
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_EQ(pulses[1].milliseconds, success[1].milliseconds);

    pulses.clear();
    Haptics::Play(HapticPreset::Failure);
    Haptics::Stop();
    Run(1);
    ASSERT_EQ(pulses.size(), 2u);  // the first buzz, then the stop; nothing after
    // A stop reaches the output as a pulse of zero milliseconds.
    EXPECT_EQ(pulses[1].milliseconds, 0);
}

TEST_F(HapticsTest, EveryPlayIsJournalledEvenWithNothingToBuzz) {
    Haptics::SetSupported(false);
    Haptics::Play(HapticPreset::Light);
    Haptics::Play(HapticPreset::Warning);
    EXPECT_TRUE(pulses.empty());
    EXPECT_EQ(Haptics::Journal(), (std::vector<HapticPreset>{HapticPreset::Light, HapticPreset::Warning}));

    // Fills the journal to its limit after the two plays above, so both must have dropped off the
    // front, oldest first.
    for (int i = 0; i < Haptics::kJournalLength; ++i) Haptics::Play(HapticPreset::Heavy);
    EXPECT_EQ(Haptics::Journal().size(), size_t(Haptics::kJournalLength));
    EXPECT_EQ(Haptics::Journal().front(), HapticPreset::Heavy);
    // Covers just the presets listed here; a new one has to be added by hand.
    for (auto preset : {HapticPreset::Light, HapticPreset::Medium, HapticPreset::Heavy, HapticPreset::Success,
                        HapticPreset::Soft, HapticPreset::Failure, HapticPreset::Warning})
        EXPECT_FALSE(Haptics::Pattern(preset).empty()) << Haptics::Name(preset);
}

}  // namespace
