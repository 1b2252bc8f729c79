// A picture of the season pass's chest screen with a chest's contents, drawn headless; written into
// TINTGATE_SHOWCASE_DIR when it is set. The screen must lay out and draw its contents without a fault.

#include <vector>

#include "Features/SeasonPass/ChestRewardScreen.h"
#include "Features/SeasonPass/SeasonPassData.h"
#include "Features/SeasonPass/SeasonPassLayout.h"
#include "Features/SeasonPass/SeasonPassViewRefs.h"
#include "Platform/Core/Log.h"
#include "Scripts/UI/MenuUIFixture.h"

using namespace menu_test;

namespace {

class ChestScreenShowcaseTest : public MenuUIFixture {};

TEST_F(ChestScreenShowcaseTest, TheChestScreenShowsItsContents) {
    Node& root = SceneManager::Instantiate([](Node& n) { BuildSeasonPassLayout(n); }, &canvas->node(), "View");
    Run(0.1);
    Node* screen = root.Get<SeasonPassViewRefs>()->chestRewardScreen.Get();
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    std::vector<SeasonPassRewards> contents(3);
    contents[0] = {RewardType::Coins, RewardIcons::For("coin"), 200};
    contents[1] = {RewardType::Hammer, RewardIcons::For("hammer"), 2};
    contents[2] = {RewardType::Magnet, RewardIcons::For("magnet"), 1};
    screen->GetInChildren<ChestRewardScreen>(true)->SetUI(contents, RewardIcons::For("chest"));
    Run(0.5);
    Shot("chest-screen.png");
    EXPECT_EQ(Log::FailedHandlers(), 0);
}

}  // namespace
