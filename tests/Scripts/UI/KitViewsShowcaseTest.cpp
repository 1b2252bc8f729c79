// Pictures of the lives views and the small views as the player sees them, drawn headless; written into
// TINTGATE_SHOWCASE_DIR when it is set. Every view must lay out and draw without a fault.

#include <functional>
#include <string>
#include <vector>

#include "Features/Lives/EmptyAddLifeView.h"
#include "Features/Lives/LivesLayout.h"
#include "Features/Lives/LivesView.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "MenuUIFixture.h"
#include "Platform/Core/Log.h"
#include "Scripts/UI/KitViews/BoosterView.h"
#include "Scripts/UI/KitViews/BoosterViewLayout.h"
#include "Scripts/UI/KitViews/KitViewsLayout.h"
#include "Scripts/UI/KitViews/NotificationView.h"
#include "Scripts/UI/KitViews/RewardsEarnView.h"

using namespace menu_test;

namespace {

class KitViewsShowcaseTest : public MenuUIFixture {};

TEST_F(KitViewsShowcaseTest, EveryViewDraws) {
    // One view to draw: the picture's file name, the function that builds its nodes, and an
    // optional step that gives it content once it is shown. A null fill becomes an empty
    // std::function, which tests false in the loop.
    struct Picture {
        const char* file;
        std::function<void(Node&)> build;
        std::function<void(Node&)> fill;
    };
    const std::vector<Picture> pictures{
        {"lives.png", [](Node& n) { BuildLivesLayout(n); }, nullptr},
        {"empty-add-life.png", [](Node& n) { BuildEmptyAddLifeLayout(n, true); }, nullptr},
        {"rate-us.png", [](Node& n) { BuildRateAppLayout(n); }, nullptr},
        {"remove-ads.png", [](Node& n) { BuildRemoveAdsLayout(n); }, nullptr},
        {"notification.png", [](Node& n) { BuildNotificationLayout(n); },
         [](Node& n) {
             n.Get<NotificationView>()->ShowNotification("Notification.AdNotAvailableTitle",
                                                         "Notification.AdNotAvailable");
         }},
        {"booster.png", [](Node& n) { BuildBoosterLayout(n); },
         [](Node& n) { n.Get<BoosterView>()->ShowBuyBoosterPopup(GameEnum::BoosterType::Hammer); }},
        {"rewards-earned.png", [](Node& n) { BuildRewardsEarnLayout(n); },
         [](Node& n) {
             // 500 coins, two of booster 1 and adverts removed fill three resource groups at once,
             // so the picture shows the row spread out.
             n.Get<RewardsEarnView>()->ShowResourcesEarned(500, std::vector<int>{0, 2}, true);
         }},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.file);
        Node& root = SceneManager::Instantiate(picture.build, &canvas->node(), "View");
        // The root is switched off first, so that Show is what brings the view up, and not the
        // building of it.
        root.SetActive(false);
        // The controller is fetched by its default base type, which lets one loop show views of
        // different classes.
        root.Get<BaseUIViewController<>>()->Show({});
        Run(0.6);
        // Content is filled in after Show and 0.6 s of frames, when the view is already open, and
        // a further 0.1 s lets it be laid out before the shot.
        if (picture.fill) picture.fill(root);
        Run(0.1);
        EXPECT_EQ(Log::FailedHandlers(), 0);
        Shot(picture.file);
        // Each view goes before the next is built on the same canvas, so no picture holds two of
        // them.
        Destroy(root);
        Run(0.05);
    }
}

}  // namespace
