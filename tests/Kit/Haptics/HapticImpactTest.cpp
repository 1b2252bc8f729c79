/*
 * Plays haptic presets and drives the two haptic controllers, reading the results from the Haptics
 * journal and from the controllers' own intensity and sharpness. Two switches are kept apart: the
 * presets obey the run's IsVibrate, the drag controller obeys the stored HapticState. Device
 * support is asked once per run, so SetSupported has to come before the first preset.
 */
#include <gtest/gtest.h>

#include "Kit/Haptics/BaseHapticsController.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Kit/Haptics/HapticState.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Data/GamePersistentVariable.h"

namespace {

// The order matters: the journal is compared as a sequence with the presets listed in the test
// below.
void PlayEveryPreset() {
    HapticImpact::LowHapticImpact();
    HapticImpact::MediumHapticImpact();
    HapticImpact::HeavyHapticImpact();
    HapticImpact::SuccessImpact();
    HapticImpact::SoftImpact();
    HapticImpact::FailureImpact();
    HapticImpact::WarningHapticImpact();
}

TEST(HapticImpactTest, EachOperationPlaysItsPresetOnlyWhileTheRunSwitchIsOn) {
    Haptics::SetSupported(true);
    PlayEveryPreset();
    EXPECT_EQ(Haptics::Journal(),
              (std::vector<HapticPreset>{HapticPreset::Light, HapticPreset::Medium, HapticPreset::Heavy,
                                         HapticPreset::Success, HapticPreset::Soft, HapticPreset::Failure,
                                         HapticPreset::Warning}));

    // The kit's stored switch does not count here: only the run's.
    Haptics::ClearJournal();
    GamePersistentVariable::IsVibrate = false;
    HapticState::SetHapticState(true);
    PlayEveryPreset();
    EXPECT_TRUE(Haptics::Journal().empty());
}

TEST(HapticImpactTest, SupportIsAskedOnceAndAnUnsupportedDeviceGetsNothing) {
    Haptics::SetSupported(false);
    HapticImpact::MediumHapticImpact();
    Haptics::SetSupported(true);  // too late: the answer is kept for the run
    HapticImpact::MediumHapticImpact();
    EXPECT_FALSE(HapticImpact::HapticsSupported());
    EXPECT_TRUE(Haptics::Journal().empty());
}

struct DragHaptics : BaseDragInputHapticsController {};
struct HeldHaptics : BaseContinuousHapticsController {};

class HapticsControllerTest : public ::testing::Test {
protected:
    // The scene has to be registered before it can be loaded by name, and one frame is stepped
    // before a test builds its controller.
    void SetUp() override {
        Tween::Install();
        SceneManager::Register("Main", [](Scene&) {});
        SceneManager::Load("Main");
        Engine::Step(0.01);
    }
    void TearDown() override { Engine::Reset(); }

    template <class T>
    T& Make() {
        // Set from inside the callback, so Instantiate has to run it before returning; the
        // reference is valid for as long as its node lives.
        T* made = nullptr;
        SceneManager::Instantiate([&](Node& root) { made = &root.Add<T>(); });
        return *made;
    }
};

TEST_F(HapticsControllerTest, ADragMapsItsAmountBetweenStartAndMaximumAfterTheFirstCallActivates) {
    auto& drag = Make<DragHaptics>();
    drag.Initialize(50, 100, 1, 0, 30, 0.5f);
    drag.PlayHaptic(0.5f);
    EXPECT_TRUE(drag.IsHapticActive());
    EXPECT_EQ(drag.Intensity(), 50.f);  // the first call only activates
    struct Case {
        float input, intensity, sharpness;
    };
    // An input of 0.5 gives 50 + 0.5 * (100 - 50) = 75 and 0.5 * 30 = 15. Inputs outside 0 to 1
    // are clamped, so 3 gives the maximums and -1 the start values.
    for (const Case& c : {Case{0.5f, 75, 15}, Case{3, 100, 30}, Case{-1, 50, 0}}) {
        drag.PlayHaptic(c.input);
        EXPECT_FLOAT_EQ(drag.Intensity(), c.intensity) << c.input;
        EXPECT_FLOAT_EQ(drag.Sharpness(), c.sharpness) << c.input;
    }
    drag.StopHaptic();
    EXPECT_FALSE(drag.IsHapticActive());
    EXPECT_EQ(drag.Intensity(), 50.f);

    // With the kit's switch off nothing moves, not even the activation.
    HapticState::SetHapticState(false);
    drag.PlayHaptic(1);
    // The second call matters, since a first one would leave the intensity at its start even with
    // the switch on.
    drag.PlayHaptic(1);
    EXPECT_FALSE(drag.IsHapticActive());
    EXPECT_EQ(drag.Intensity(), 50.f);
}

TEST_F(HapticsControllerTest, AHeldControllerRampsByItsSpeedsPerSecondUpToItsMaximums) {
    auto& held = Make<HeldHaptics>();
    held.Initialize(50, 51, 4, 0, 30, 10);
    held.PlayHaptic();
    // 25 frames of 0.02 s make half a second, so the sharpness rises by 10 * 0.5 = 5.
    for (int frame = 0; frame < 25; ++frame) {
        Engine::Step(0.02);
        held.PlayHaptic();
    }
    EXPECT_FLOAT_EQ(held.Intensity(), 51);  // 4 a second for 0.5 s would make 52
    EXPECT_NEAR(held.Sharpness(), 5, 1e-4);

    // A custom impact keeps it active for its duration, then stops it.
    held.PlayCustomImpact(0, 1, 0, 1, 0.3f);
    Engine::Step(0.2);
    EXPECT_TRUE(held.IsHapticActive());
    // The first step ends at 0.2 s, within the 0.3 s of the impact; this one passes its end at 0.4
    // s.
    Engine::Step(0.2);
    EXPECT_FALSE(held.IsHapticActive());
    EXPECT_EQ(held.Sharpness(), 0.f);
}

}  // namespace
