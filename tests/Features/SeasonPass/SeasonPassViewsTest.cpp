// The season pass on screen: the rows and their claims, the countdown, the gifts popup's sums and payments, and
// the season-change popup, opened by id through the hub as in the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/SeasonPass/SeasonPassController.h"
#include "Features/SeasonPass/SeasonPassData.h"
#include "Features/SeasonPass/SeasonPassGifts.h"
#include "Features/SeasonPass/SeasonPassItem.h"
#include "Features/SeasonPass/SeasonPassLayout.h"
#include "Features/SeasonPass/SeasonPassRewardsView.h"
#include "Features/SeasonPass/SeasonPassView.h"
#include "Features/SeasonPass/SeasonPassWrapper.h"
#include "Features/ViewsFixture.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {
using Entry = SeasonPassRewardsView::Entry;
using GameEnum::BoosterType;

SeasonPassRewards Reward(RewardType type, int value, bool timed = false) {
    return {type, RewardIcons::For(RewardIcons::DefaultFor(type)), value, timed};
}

class SeasonPassViewsTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        RegisterSeasonPassViews();
        RemoteConfig::seasonPassStartLevel = 16;
        UserData::SetCurrentLevel(16);
        Node& node = SceneManager::CreateNode("SeasonPass");
        node.Add<SeasonPassController>();
        node.Add<SeasonPassWrapper>();
        StepFrames(1);
    }
    static float Coins() {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.coinQuantity;
    }
    static int Boosters(BoosterType type) {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.boosterQuantities[size_t(type)];
    }
    /// Leaves gifts as a rollover does: in the file, flagged, and in a controller that reads them at its start.
    void LeaveGifts(std::vector<SeasonPassRewards> free, std::vector<SeasonPassRewards> gold) {
        SeasonPassGifts gifts;
        gifts.free = std::move(free);
        gifts.gold = std::move(gold);
        gifts.Save();
        Constants::SetUnclaimedGiftsAvailable(true);
        Destroy(SeasonPassController::Instance()->node());
        StepFrames(1);
        SceneManager::CreateNode("SeasonPass").Add<SeasonPassController>();
        StepFrames(1);
    }
    void CheckSeasonChangePopup(bool gifts);
    void CheckListOpening(bool openedBefore, bool tierJustReached, float rowAtFirstLook);
    static std::vector<std::string> SlotTexts(const SeasonPassRewardsView& view) {
        std::vector<std::string> texts;
        for (const auto& text : view.Get<SeasonPassRewardsViewRefs>()->rewardTexts)
            if (text && !text->GetText().empty()) texts.push_back(text->GetText());
        return texts;
    }
};

// Gifts sum by kind and timing and read as their slots show them.
TEST(SeasonPassRewardsSums, GiftsSumByKindAndTiming) {
    struct Case {
        std::vector<SeasonPassRewards> free, gold;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases{
        {{Reward(RewardType::Coins, 100), Reward(RewardType::Hammer, 1)},
         {Reward(RewardType::Coins, 50), Reward(RewardType::Hammer, 1)},
         {"x150", "x2"}},
        {{Reward(RewardType::LoadoutTime, 30, true)}, {Reward(RewardType::LoadoutTime, 2)}, {"30M", "x2"}},
        {{Reward(RewardType::GoldenTicket, 1), Reward(RewardType::Lives, 15, true)},
         {Reward(RewardType::Lives, 30, true)},
         {"45M", "1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        for (const Entry& entry : SeasonPassRewardsView::SumRewards(c.free, c.gold))
            texts.push_back(SeasonPassRewardsView::FormatRewardValue(entry));
        EXPECT_EQ(texts, c.texts);
    }
}

// The screen lists every tier, offers the reached ones, and a claim takes effect at once: a second tap finds no
// button and pays nothing more.
TEST_F(SeasonPassViewsTest, ARowClaimsOnceAndSaysSoAtOnce) {
    Constants::SetSeasonPassTiersCompleted(3);
    Constants::SetSeasonPassKeysCollected(1);
    auto& view = Open<SeasonPassView>(Views::SeasonPass);
    const auto& refs = *view.Get<SeasonPassViewRefs>();
    ASSERT_EQ(refs.seasonPassItems.size(), size_t(SeasonPassData::Shipped().TierCount()));
    EXPECT_EQ(refs.seasonPassTiersTxt->GetText(), "3");
    EXPECT_EQ(refs.keysCollectedText->GetText(), fmt::format("1/{}", SeasonPassData::Shipped().KeysNeeded(3)));
    SeasonPassItem& first = *refs.seasonPassItems[0];
    ASSERT_TRUE(first.freeRewardButton->node().ActiveInHierarchy());
    EXPECT_FALSE(refs.seasonPassItems[3]->freeRewardButton->node().ActiveInHierarchy()) << "not reached";
    EXPECT_FALSE(first.goldRewardButton->node().ActiveInHierarchy()) << "no gold track";

    const float coins = Coins();
    first.freeRewardButton->onClick.Invoke();
    EXPECT_FALSE(first.freeRewardButton->node().ActiveInHierarchy());
    EXPECT_TRUE(first.freeRewardClaimedIcon->node().ActiveInHierarchy());
    first.freeRewardButton->onClick.Invoke();
    RunFor(3);
    EXPECT_EQ(Coins(), coins + float(SeasonPassData::Shipped().seasonPassRewardsFree[0].rewardValue));
}

// The list opens on the tier being worked towards (tier count 4: row 3 at the top): the first time on a device it
// glides there from near the end, after a tier was reached it moves there in a line, and otherwise it stands there
// at once.
void SeasonPassViewsTest::CheckListOpening(bool openedBefore, bool tierJustReached, float rowAtFirstLook) {
    Constants::SetSeasonPassTiersCompleted(4);
    Constants::SetFirstTimeScrollAnimationForSeasonPass(openedBefore);
    Constants::SetTierCompletedAnimation(tierJustReached);
    EventManager::DoFireShowViewEvent({Views::SeasonPass});
    RunFor(0.8);
    auto* view = dynamic_cast<SeasonPassView*>(controller->BoundView(Views::SeasonPass));
    ASSERT_NE(view, nullptr);
    const UIRect& list = *view->Get<SeasonPassViewRefs>()->container;
    const float row = list.Size().y / float(SeasonPassData::Shipped().TierCount());
    EXPECT_NEAR(list.AnchoredPosition().y / row, rowAtFirstLook, 0.01f);
    RunFor(1.5);
    EXPECT_NEAR(list.AnchoredPosition().y / row, 3, 0.01f);
    EXPECT_FALSE(Constants::TierCompletedAnimation());
    EXPECT_TRUE(Constants::FirstTimeScrollAnimationForSeasonPass());
}

TEST_F(SeasonPassViewsTest, TheFirstOpeningGlidesInFromNearTheEnd) { CheckListOpening(false, false, 30 - 25); }
TEST_F(SeasonPassViewsTest, LaterOpeningsStandOnTheTier) { CheckListOpening(true, false, 3); }
TEST_F(SeasonPassViewsTest, AReachedTierMovesTheListInALine) { CheckListOpening(true, true, 0); }

// The countdown reads days and hours, hours and minutes on the last day, and a fixed text once the season ended.
TEST(SeasonPassCountdown, ReadsTheTimeLeft) {
    EXPECT_EQ(SeasonPassView::CountdownText(2 * 86400 + 3 * 3600), "2d 3h");
    EXPECT_EQ(SeasonPassView::CountdownText(5 * 3600 + 7 * 60), "5h 7m");
    EXPECT_EQ(SeasonPassView::CountdownText(-10), "00d:00h");
}

// Collecting flies the coins at once and pays them at 1.25 s, the hammers at 2 s, closes at 3.5 s; the gifts stay
// owed until that tap, and a second tap pays nothing more.
TEST_F(SeasonPassViewsTest, CollectingGiftsPaysThemOnce) {
    LeaveGifts({Reward(RewardType::Coins, 100), Reward(RewardType::Hammer, 1)},
               {Reward(RewardType::Coins, 50), Reward(RewardType::Hammer, 1)});
    auto& view = Open<SeasonPassRewardsView>(Views::SeasonPassRewards);
    EXPECT_EQ(SlotTexts(view), (std::vector<std::string>{"x150", "x2"}));
    EXPECT_TRUE(Constants::UnclaimedGiftsAvailable()) << "opening is not collecting";

    const float coins = Coins();
    const int hammers = Boosters(BoosterType::Hammer);
    view.ClaimGifts();
    view.ClaimGifts();
    EXPECT_FALSE(Constants::UnclaimedGiftsAvailable());
    EXPECT_FALSE(std::filesystem::exists(SeasonPassGifts::Path()));
    EXPECT_TRUE(SeasonPassController::Instance()->UnclaimedFreeRewards().empty());
    RunFor(1.3);
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_EQ(Boosters(BoosterType::Hammer), hammers);
    RunFor(0.8);
    EXPECT_EQ(Boosters(BoosterType::Hammer), hammers + 2);
    EXPECT_TRUE(IsOpen(Views::SeasonPassRewards));
    RunFor(1.5);
    EXPECT_FALSE(IsOpen(Views::SeasonPassRewards));
    EXPECT_EQ(Coins(), coins + 150);
}

// With no gifts the season-change popup invites to the new season and opens the screen; with gifts, the gifts.
void SeasonPassViewsTest::CheckSeasonChangePopup(bool gifts) {
    if (gifts) LeaveGifts({Reward(RewardType::Coins, 10)}, {});
    auto& view = Open<SeasonPassResetView>(Views::SeasonPassReset);
    const auto& refs = *view.Get<SeasonPassResetViewRefs>();
    EXPECT_EQ(refs.descText->GetText() == "Check out the new Season Pass", !gifts);
    EXPECT_EQ(refs.btnText->GetText() == "OPEN", !gifts);
    refs.claimBtn->onClick.Invoke();
    RunFor(0.5);
    EXPECT_FALSE(IsOpen(Views::SeasonPassReset));
    EXPECT_TRUE(IsOpen(gifts ? Views::SeasonPassRewards : Views::SeasonPass));
}

TEST_F(SeasonPassViewsTest, TheSeasonChangePopupWithoutGiftsOpensTheSeason) { CheckSeasonChangePopup(false); }
TEST_F(SeasonPassViewsTest, TheSeasonChangePopupWithGiftsOpensThem) { CheckSeasonChangePopup(true); }
}  // namespace
