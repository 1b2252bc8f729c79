#include "Scripts/UI/Route/RouteMenuParts.h"

#include "PartnerKit/Pooling/ObjectPoolingEverythingInitializer.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Tasks/GameTaskManager.h"
#include "Scripts/UI/Route/Lives/ReplenishLifeManager.h"
#include "Scripts/UI/Route/Lives/RouteLivesLayout.h"
#include "Scripts/UI/Route/Lives/UserLivesUI.h"
#include "Scripts/UI/Route/Popups/RouteMenuPopupsLayout.h"
#include "Scripts/UI/Route/Shop/IAPShopLayout.h"
#include "Scripts/UI/Widgets/CoinContainerUI.h"
#include "Scripts/UI/Widgets/RewardCollectingUI.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"

namespace {
using namespace Theme::Metrics;
// The counters' strip along the top, in canvas units of the 1125-wide reference.
constexpr float kTopInset = 56;
constexpr float kSideInset = 40;
constexpr float kStripHeight = 130;
constexpr float kCoinsPillWidth = 330;
constexpr float kButtonGap = 12;
constexpr float kPillGap = 60;
constexpr float kFlyingCoin = 110;

/// The pools are made once, by the first of the two scenes: each gives the templates of what it takes from them.
void SetPoolTemplates(Scene& scene) {
    for (const auto& root : scene.Roots())
        if (auto* pools = root->Get<ObjectPoolingEverythingInitializer>())
            pools->taskItemUIPrefab = BuildTaskItemTemplate;
}

void FlyingCoin(Node& root) {
    root.Add<UIRect>().SetSizeDelta(Vec2(kFlyingCoin));
    auto& icon = root.Add<Theme::IconImage>();
    icon.SetIcon("coin");
    icon.raycastTarget = false;
}

/// The coin counter beside the lives: its plus opens the shop, and claimed coins fly into it.
void BuildCoinCounter(UIRect& strip, float left) {
    UIRect& coins = UIRect::Create(strip.node(), "CoinContainerUI");
    coins.SetAnchors({0, 0.5f}, {0, 0.5f});
    coins.SetPivot({0, 0.5f});
    coins.SetSizeDelta({kCoinsPillWidth + kButtonGap + kMinTouch, kMinTouch});
    coins.SetAnchoredPosition({left, 0});
    Theme::CurrencyPill& pill = Theme::MakeCurrencyPill(coins.node(), "coin", "CoinContainerUI/coinText");
    UIRect& pillRect = *pill.Get<UIRect>();
    pillRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    pillRect.SetPivot({0, 0.5f});
    pillRect.SetSizeDelta({kCoinsPillWidth, kPill.y});
    Button& add = Theme::MakeIconButton(coins.node(), "plus", ButtonStyle::Primary, "CoinContainerUI/addButton");
    UIRect& addRect = *add.Get<UIRect>();
    addRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    addRect.SetPivot({0, 0.5f});
    addRect.SetAnchoredPosition({kCoinsPillWidth + kButtonGap, 0});
    Theme::SetButtonSize(add, Vec2(kMinTouch));
    auto& counter = coins.node().Add<CoinContainerUI>();
    counter.container = &pillRect;
    counter.iconRT = pill.icon->Get<UIRect>();
    counter.coinText = pill.text;
    counter.addButton = &add;
}

/// The lives (and the coins, unless the menu's top bar shows them) along the top, and the layer that claimed coins
/// fly over, all above the popups.
void BuildCounters(UIRect& canvas) {
    UIRect& strip = UIRect::Create(canvas.node(), "RouteCounters");
    strip.SetAnchors({0, 1}, {1, 1});
    strip.SetPivot({0.5f, 1});
    strip.SetSizeDelta({0, kStripHeight});
    strip.SetAnchoredPosition({0, -kTopInset});
    UIRect& lives = *BuildUserLivesUI(strip.node()).Get<UIRect>();
    lives.SetAnchors({0, 0.5f}, {0, 0.5f});
    lives.SetPivot({0, 0.5f});
    lives.SetAnchoredPosition({kSideInset, 0});
    // One coin counter: the menu's top bar's, when the scene has one already.
    if (!canvas.node().GetInChildren<CoinContainerUI>(true))
        BuildCoinCounter(strip, kSideInset + lives.SizeDelta().x + kPillGap);

    UIRect& flight = UIRect::Create(canvas.node(), "CoinFlight");
    flight.Stretch();
    auto& fly = flight.node().Add<RewardCollectingUI>();
    fly.coinPrefab = FlyingCoin;
    fly.container = &flight.node();
}
}  // namespace

void BuildRouteMenuParts(Scene& scene, UIRect& canvas, Node& holder) {
    auto& tasks = scene.Create("GameTaskManager").Add<GameTaskManager>();
    scene.Create("ReplenishLifeManager").Add<ReplenishLifeManager>();
    BuildSettingPopup(holder);
    BuildRatePopup(holder);
    BuildRemoveAdPopup(holder);
    BuildWeeklyTaskPopup(holder, &tasks);
    BuildDebugPopup(holder);
    BuildLivesShopPopup(holder);
    BuildIAPShopPopup(holder);
    // Last, so that they stand over the shop that leads to them.
    BuildNotificationPopup(holder);
    BuildResourceEarnPopup(holder);
    BuildCounters(canvas);
    SetPoolTemplates(scene);
}

void BuildRouteLevelParts(Scene& scene, Node& holder) {
    BuildDebugPopup(holder);
    BuildLivesShopPopup(holder);
    BuildIAPShopPopup(holder);
    BuildResourceEarnPopup(holder);
    SetPoolTemplates(scene);
}
