#include <gtest/gtest.h>

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Shine.h"
#include "Platform/UITestSupport.h"
#include "Scripts/Utility/ShineUi.h"

using namespace ui_test;

namespace {

constexpr double kStep = 0.05;

class ShineUiTest : public WindowlessUI {
protected:
    void SetUp() override {
        WindowlessUI::SetUp();
        Tween::Install();
        Canvas& canvas = MakeCanvas();
        Node& node = SceneManager::Instantiate(
            [this](Node& root) {
                root.SetLayer(Layers::kUI);
                root.Add<UIRect>().SetSizeDelta({400, 100});
                root.Add<Image>();
                shine = &root.Add<Shine>();
                shine->location = 0.1f;
                sweeper = &root.Add<ShineUi>();
                sweeper->moveDelay = 1;
                sweeper->moveDur = 1;
                sweeper->targetVal = 0.9f;
            },
            &canvas.node(), "Button");
        (void)node;
    }
    /// Runs the frames up to `seconds` after the component was enabled.
    void RunTo(double seconds) {
        while (clock + 1e-9 < seconds) {
            Engine::Step(kStep);
            clock += kStep;
        }
    }

    Shine* shine = nullptr;
    ShineUi* sweeper = nullptr;
    double clock = 0;
};

// Each loop pauses, then sweeps from the location the band had when enabled to the target with the default out-quad
// ease: at half the sweep it has come three quarters of the way.
TEST_F(ShineUiTest, LoopsAPauseAndASweepFromTheStartLocation) {
    EXPECT_EQ(sweeper->shinyEffect.Get(), shine);
    struct Case {
        double at;
        float location;
    };
    for (const Case c :
         {Case{0.9, 0.1f}, Case{1.5, 0.7f}, Case{1.95, 0.9f}, Case{2.5, 0.1f}, Case{3.5, 0.7f}, Case{5.5, 0.7f}}) {
        RunTo(c.at);
        EXPECT_NEAR(shine->location, c.location, 0.02f) << "at " << c.at << " s";
    }
    EXPECT_TRUE(sweeper->seq.IsPlaying());
}

// Disabling mid-sweep puts the band back and ends the loop; enabling again starts one loop afresh, pause and all.
TEST_F(ShineUiTest, DisablingRewindsAndEndsTheLoopAndEnablingStartsOneAfresh) {
    const int before = Tween::Count();
    ASSERT_GT(before, 0);
    RunTo(1.5);
    sweeper->SetEnabled(false);
    EXPECT_FLOAT_EQ(shine->location, 0.1f);
    EXPECT_FALSE(sweeper->seq.IsAlive());
    RunTo(3);
    EXPECT_FLOAT_EQ(shine->location, 0.1f);

    sweeper->SetEnabled(true);
    sweeper->SetEnabled(false);
    sweeper->SetEnabled(true);
    EXPECT_EQ(Tween::Count(), before) << "one loop alive, however often it was enabled";
    clock = 0;
    RunTo(0.95);
    EXPECT_FLOAT_EQ(shine->location, 0.1f) << "a full pause first";
    RunTo(1.5);
    EXPECT_NEAR(shine->location, 0.7f, 0.02f);
}

}  // namespace
