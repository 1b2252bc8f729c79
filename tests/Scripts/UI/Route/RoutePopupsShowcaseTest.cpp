// Pictures of the older menu's popups as the player sees them, drawn headless; written into TINTGATE_SHOWCASE_DIR
// when it is set. Every popup must open, lay out and draw without a fault.

#include <functional>
#include <string>
#include <vector>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Log.h"
#include "RoutePopupFixture.h"
#include "ScrewPuzzle/Tasks/GameTaskManager.h"
#include "Scripts/UI/Route/Lives/RouteLivesLayout.h"
#include "Scripts/UI/Route/Popups/DebugPopup.h"
#include "Scripts/UI/Route/Popups/NotificationPopup.h"
#include "Scripts/UI/Route/Popups/RatePopup.h"
#include "Scripts/UI/Route/Popups/RemoveAdPopup.h"
#include "Scripts/UI/Route/Popups/ResourceEarnPopup.h"
#include "Scripts/UI/Route/Popups/SettingPopup.h"
#include "Scripts/UI/Route/Popups/WeeklyTaskPopup.h"
#include "Scripts/UI/Route/Shop/IAPPackageGrant.h"
#include "Scripts/UI/Route/Shop/IAPShopLayout.h"
#include "Scripts/UI/Route/SwitchRouteButton.h"
#include "Scripts/Utility/DataUtility.h"
#include "Theme/Backdrop.h"

using namespace route_test;
using Route = GameEnum::ScreenRoute;

namespace {

// Adds nothing to the fixture; it gives the pictures a suite name of their own, so they can be run
// or left out by filter.
class RoutePopupsShowcaseTest : public RoutePopupFixture {};

// Builds the popups once in a single holder, then opens, draws and closes them one after another.
TEST_F(RoutePopupsShowcaseTest, EveryPopupDraws) {
    Theme::Backdrop();
    // One task under way, 62 of 150, and one finished, so the weekly picture has both a reward and
    // a tick. They are saved before the manager is created, which reads them.
    DataUtility::Save(GameConstants::WEEKLY_TASKS,
                      std::vector<std::optional<WeeklyTaskRecord>>{
                          WeeklyTaskRecord{GameEnum::TaskType::Uncrew, 150, 62, 6, false},
                          WeeklyTaskRecord{GameEnum::TaskType::CompleteLevel, 4, 4, 4, true}});
    Pools();
    auto& tasks = SceneManager::CreateNode("GameTaskManager").Add<GameTaskManager>();
    Holder([&](Node& h) {
        BuildSettingPopup(h);
        BuildRatePopup(h);
        BuildRemoveAdPopup(h);
        BuildWeeklyTaskPopup(h, &tasks);
        BuildDebugPopup(h);
        BuildLivesShopPopup(h);
        BuildIAPShopPopup(h);
        BuildNotificationPopup(h);
        BuildResourceEarnPopup(h);
    });
    // Longer than the two seconds the weekly popup waits before it takes its rows from the pool; a
    // shorter run could picture an empty list.
    Run(2.5);
    struct Picture {
        const char* file;
        std::function<void()> open;
    };
    // A popup with a route is opened by the route event. The earnings have to be given something
    // to show, so the last entry makes a grant instead.
    const std::vector<Picture> pictures{
        {"route-settings.png", [] { SwitchRouteButton::switchRouteEvent.Invoke(Route::Setting); }},
        {"route-rate.png", [] { SwitchRouteButton::switchRouteEvent.Invoke(Route::Rate); }},
        {"route-remove-ad.png", [] { SwitchRouteButton::switchRouteEvent.Invoke(Route::RemoveAd); }},
        {"route-weekly-tasks.png", [] { SwitchRouteButton::switchRouteEvent.Invoke(Route::WeeklyTask); }},
        {"route-debug.png", [] { SwitchRouteButton::switchRouteEvent.Invoke(Route::Debug); }},
        {"route-lives-shop.png", [] { SwitchRouteButton::switchRouteEvent.Invoke(Route::LivesShop); }},
        {"route-shop.png", [] { SwitchRouteButton::switchRouteEvent.Invoke(Route::IAPShopPopup); }},
        {"route-notification.png", [] { SwitchRouteButton::switchRouteEvent.Invoke(Route::Notification); }},
        {"route-earned.png", [] { IAPPackageGrant::Grant("tintgate.pack.large"); }},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.file);
        picture.open();
        // Leaves time for the transition and for the weekly rows' descriptions, which come half a
        // second after opening.
        Run(1);
        // Checked before the picture is taken and under the trace, so a failure names the popup it
        // was noticed at.
        EXPECT_EQ(Log::FailedHandlers(), 0);
        Shot(picture.file);
        // None of the pictures uses this route. It sends the open popup away, and the settling
        // time keeps its closing transition out of the next picture.
        SwitchRouteButton::switchRouteEvent.Invoke(Route::Waiting);
        Run(kSettle);
    }
}

}  // namespace
