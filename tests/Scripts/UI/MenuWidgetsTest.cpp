/*
 * Tests the smaller menu widgets one at a time: the path of coming levels, two decorations, and
 * the button and view of the coin multiplier. The path takes its numbers from the saved level and
 * its looks from a four-entry difficulty table. The multiplier widgets get their state from a
 * FakeCoins, whose wait the test changes between frames and whose list of claims shows what
 * reached it. Each widget is also tried in its awkward state, such as a level past the table or no
 * reward source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Kit/Configurations/Configs.h"
#include "Kit/Events/CurrencyEvents.h"
#include "MenuUIFixture.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/MainMenu/AdCoinMultiplierButtonView.h"
#include "Scripts/UI/MainMenu/AdCoinMultiplierLayout.h"
#include "Scripts/UI/MainMenu/AdCoinMultiplierView.h"
#include "Scripts/UI/MainMenu/AutoRotateBehaviour.h"
#include "Scripts/UI/MainMenu/LevelItem.h"
#include "Scripts/UI/MainMenu/LevelPathLayout.h"
#include "Scripts/UI/MainMenu/LevelSelector.h"
#include "Scripts/UI/MainMenu/RGBColor.h"

using namespace Casual::Market;

namespace {

using namespace menu_test;
using Difficulty = GameEnum::LevelDifficulty;

class MenuWidgetsTest : public MenuUIFixture {
protected:
    void SetUp() override {
        MenuUIFixture::SetUp();
        levels.levelDifficulties = {Difficulty::Normal, Difficulty::Normal, Difficulty::Hard, Difficulty::VeryHard};
        Configs::plmConfig = &levels;
    }
    /// The path as a template makes it: its steps are made when the template is finished.
    LevelSelector& MakePath(int count) {
        // Filled in by the callback while the template is being built, and returned once a few
        // frames have run.
        LevelSelector* made = nullptr;
        SceneManager::Instantiate(
            [&made, count](Node& root) {
                root.Add<UIRect>().Stretch();
                made = &BuildLevelPath(root, count);
            },
            &canvas->node(), "Path");
        Run(0.1);
        return *made;
    }
    PelmoraConfig levels;
};

/// A reward source whose wait the test sets, counting its claims.
class FakeCoins : public ITimeBasedCoins {
public:
    // Seconds to wait, the one value behind both multiplier queries: above 0 the reward is on its
    // way, at 0 or below it is available.
    float left = 0;
    std::vector<float> claims;
    // The plain free coins stay unavailable and do nothing; only the multiplier half of the
    // interface is played.
    bool IsAvailable() const override { return false; }
    float RemainingTime() const override { return 0; }
    bool AdCoinMultIsAvailable() const override { return left <= 0; }
    float AdCoinMultRemainingTime() const override { return left; }
    void FreeCoinsClaimReward() override {}
    // Nothing is paid. The list's length is the number of claims and each entry is the rate asked
    // for.
    void AdCoinsMultiplierClaimReward(float mult) override { claims.push_back(mult); }
};

// The first step carries the saved level and each later one adds 1: level 12 with 5 steps gives 12
// to 16, level 3 with 4 steps gives 3 to 6.
TEST_F(MenuWidgetsTest, ThePathNumbersTheNextLevelsFromTheSavedOne) {
    struct Case {
        int level, count;
        Difficulty firstLook;
    };
    // Level 3 is Hard and 4 VeryHard in the table; 12 is past its end, so Normal.
    for (const Case& c : {Case{12, 5, Difficulty::Normal}, Case{3, 4, Difficulty::Hard}}) {
        SCOPED_TRACE(c.level);
        UserData::SetCurrentLevel(c.level);
        LevelSelector& path = MakePath(c.count);
        ASSERT_EQ(path.levelItems.size(), size_t(c.count));
        EXPECT_EQ(path.CurrentIndex, c.level);
        for (int i = 0; i < c.count; ++i) {
            const LevelItem& item = *path.levelItems[i];
            EXPECT_EQ(item.txtLevelNo->GetText(), std::to_string(c.level + i));
            EXPECT_EQ(item.path->ActiveSelf(), i < c.count - 1) << "only the last step has no link onwards";
            for (int look = 0; look < LevelItem::kDifficulties; ++look) {
                // One picture is lit per step: a current look on the first, a locked look on those
                // ahead. The first is held to the table's expected difficulty, the others to the
                // type the step itself reports.
                const bool isCurrent = i == 0 && look == int(c.firstLook);
                const bool isAhead = i > 0 && look == int(item.LevelType());
                EXPECT_EQ(item.current[look]->ActiveSelf(), isCurrent);
                EXPECT_EQ(item.locked[look]->ActiveSelf(), isAhead);
            }
        }
        EXPECT_FLOAT_EQ(path.levelItems[0]->txtLevelNo->node().LocalScale().x, 1) << "the current number at full size";
        // The current level stands at the foot of the column, the path climbing from it.
        EXPECT_GT(path.levelItems[0]->Get<UIRect>()->ScreenRect().y, path.levelItems[1]->Get<UIRect>()->ScreenRect().y);
        // The path goes before the next case builds its own, so the two never stand on the canvas
        // together.
        Destroy(*path.node().Parent());
        Run(0.1);
    }
}

TEST_F(MenuWidgetsTest, ThePathRenumbersEachTimeItShows) {
    UserData::SetCurrentLevel(5);
    LevelSelector& path = MakePath(3);
    path.node().SetActive(false);
    UserData::SetCurrentLevel(6);
    // No frame runs between this and the checks, so the renumbering has to happen within the
    // activation itself. From level 6 the three steps read 6, 7 and 8.
    path.node().SetActive(true);
    EXPECT_EQ(path.levelItems.size(), 3u) << "made once";
    EXPECT_EQ(path.levelItems[0]->txtLevelNo->GetText(), "6");
    EXPECT_EQ(path.levelItems[2]->txtLevelNo->GetText(), "8");
}

TEST_F(MenuWidgetsTest, DecorationsCycleColoursAndTurnClockwise) {
    const Vec4 start = RGBColor::ColorAt(0, 1);
    EXPECT_NEAR(start.r, 0.5f, 1e-3);
    EXPECT_NEAR(start.g, 0.933f, 1e-3);
    EXPECT_NEAR(start.b, 0.067f, 1e-3);
    EXPECT_EQ(start.a, 1);

    Node& spinner = SceneManager::CreateNode("Spinner");
    spinner.Add<AutoRotateBehaviour>().speed = 30;
    Run(1);
    // A clockwise turn lowers z, so after a second it may read -30 or 330; adding 360 and taking
    // the remainder makes both 330. The tolerance of 0.6 is a little over one frame's turn, 30 /
    // 60 = 0.5 degrees.
    EXPECT_NEAR(std::fmod(spinner.LocalEuler().z + 360, 360.f), 330, 0.6)
        << "a second at 30 degrees per second, clockwise";
}

// Seconds are dropped, never rounded up: 3900 is one hour and 300 seconds, so "1h 5m", while 59 is
// still "0h 0m". Hours and minutes are both written even when zero.
TEST_F(MenuWidgetsTest, TheMultipliersCountdownReadsHoursAndMinutes) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{3900, "1h 5m"}, Case{59, "0h 0m"}, Case{7260, "2h 1m"}, Case{86399, "23h 59m"}})
        EXPECT_EQ(AdCoinMultiplierView::RemainingTimeText(c.seconds), c.text) << c.seconds;
}

// The button is first shown with no source, then given one that is waiting, then one that is
// ready. After the source is set, the frames alone must bring the label up to date, as nothing
// shows the item again.
TEST_F(MenuWidgetsTest, TheMultiplierButtonWithoutASourceIsUnavailable) {
    Node& node = SceneManager::CreateNode("Multiplier");
    auto& item = node.Add<AdCoinMultiplierButtonView>();
    Node& available = node.AddChild("Available");
    Node& unavailable = node.AddChild("Unavailable");
    item.ImageWhenAvailable = &available;
    item.ImageWhenUnavailable = &unavailable;
    item.PriceText = &node.AddChild("Price").Add<Text>();
    Run(0.1);
    item.OnItemShown();
    EXPECT_FALSE(available.ActiveSelf());
    EXPECT_TRUE(unavailable.ActiveSelf());
    EXPECT_FALSE(item.IsCountingDown()) << "nothing to count without a source";
    EventManager::DoFireAdCoinMultClaimedEvent();  // the refresh it hears finds no source either
    Run(0.1);
    // The caption is "FULL" both without a source and with a reward ready; the two images tell
    // these states apart.
    EXPECT_EQ(item.PriceText->GetText(), "FULL");

    auto coins = std::make_shared<FakeCoins>();
    coins->left = 3900;
    item.SetTimeBasedCoins(coins);
    Run(0.1);
    EXPECT_TRUE(item.IsCountingDown());
    EXPECT_EQ(item.PriceText->GetText(), "1h 5m");
    // No event announces the end of the wait: the button has to notice it by asking the source
    // again.
    coins->left = 0;
    Run(0.1);
    EXPECT_TRUE(available.ActiveSelf());
    EXPECT_EQ(item.PriceText->GetText(), "FULL");
}

// Without a source a claim must do nothing. With a ready one, the first tap claims at rate 1 and
// the second is ignored.
TEST_F(MenuWidgetsTest, TheMultiplierViewClaimsOnlyAnAvailableRewardOnce) {
    Node& root = SceneManager::Instantiate(
        [](Node& r) {
            r.Add<UIRect>();
            BuildAdCoinMultiplierLayout(r);
        },
        &canvas->node(), "AdCoinMultiplier");
    auto& view = *root.Get<AdCoinMultiplierView>();
    auto& refs = *root.Get<AdCoinMultiplierViewRefs>();
    int claimed = 0;
    EventManager::OnAdCoinMultRewardClaimed += {this, "claimed", [&claimed] { ++claimed; }};

    view.Show({});
    Run(0.5);
    EXPECT_TRUE(refs.ViewForRemainingTimer->ActiveSelf()) << "no source: the reward is not there";
    EXPECT_FALSE(view.IsCountingDown());
    view.Claim();
    // Waits past the delay, so that an event merely postponed by the refused claim would be caught
    // as well.
    Run(AdCoinMultiplierView::kClaimedDelay + 0.1);
    EXPECT_EQ(claimed, 0);

    auto coins = std::make_shared<FakeCoins>();
    // Hidden first, so that the view opens afresh with the source it is now given.
    view.Hide();
    view.Show(std::shared_ptr<ITimeBasedCoins>(coins));
    // After one second the plain claim button is still under half size; two more seconds bring it
    // to the point where it takes taps.
    Run(1);
    EXPECT_LT(refs.ClaimButton->node().LocalScale().x, 0.5f) << "the plain claim comes in last";
    Run(2);
    EXPECT_TRUE(refs.ViewForClaimRewardWhenTimerDone->ActiveSelf());
    EXPECT_TRUE(refs.ClaimButton->Interactable());
    EXPECT_EQ(refs.CoinsMultilpiersText[2]->GetText(), "x5");
    EXPECT_EQ(refs.CoinsCountText->GetText(), "Claim 10");
    Tap(*refs.ClaimButton->Get<UIRect>());
    Tap(*refs.ClaimButton->Get<UIRect>());
    // The source hears of the claim straight away, within the few frames of the taps; the claimed
    // event follows only after kClaimedDelay.
    EXPECT_EQ(coins->claims, std::vector<float>{1}) << "one claim, at the plain rate";
    Run(AdCoinMultiplierView::kClaimedDelay + 0.1);
    EXPECT_EQ(claimed, 1);
    // The handler writes to a local of this test, so it must go before the test returns.
    EventManager::OnAdCoinMultRewardClaimed -= HandlerKey(this, "claimed");
}

}  // namespace
