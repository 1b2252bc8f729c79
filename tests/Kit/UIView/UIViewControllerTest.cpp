#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/ObserverSystem/Subscriptions.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/UIView/BaseUISubViewController.h"
#include "Kit/UIView/UIViewController.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Scripts/Utility/DataUtility.h"

namespace {

/// What the probe views did, in order, as "Shop.Hide".
std::vector<std::string> journal;

class ProbeRefs : public BaseUIViewRefs {};

/// A view that notes each step the base takes it through, and while open hears one observer list and one multicast
/// event of the hub.
class ProbeView : public BaseUIViewController<ProbeRefs> {
public:
    int listHeard = 0, multicastHeard = 0;

    void Hide() override {
        journal.push_back(node().Name() + ".Hide");
        BaseUIViewController::Hide();
    }
    const ProbeRefs* Refs() const { return _ViewRefs.Get(); }

protected:
    void Initialize() override {
        journal.push_back(node().Name() + ".Initialize");
        BaseUIViewController::Initialize();
    }
    void RegisterEvents() override {
        journal.push_back(node().Name() + ".RegisterEvents");
        EventManager::OnShowMainMenu += {this, &ProbeView::HearList};
        EventManager::OnLaunchRateApp += {this, &ProbeView::HearMulticast};
    }
    void UnregisterEvents() override {
        EventManager::OnShowMainMenu -= {this, &ProbeView::HearList};
        EventManager::OnLaunchRateApp -= {this, &ProbeView::HearMulticast};
    }
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void HearList() { ++listHeard; }
    void HearMulticast() { ++multicastHeard; }
};

class ProbeSubView : public BaseUISubViewController<ProbeRefs> {
protected:
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
};

void RegisterProbe(Views id) {
    Catalogue::Register(std::string(EnumName(id)), [](Node& root) {
        root.Add<UIRect>();
        root.Add<ProbeRefs>();
        root.Add<ProbeView>();
    });
}

class UIViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (Views id : {Views::Shop, Views::Lives, Views::Pause, Views::RemoveAds}) RegisterProbe(id);
        baseline = Subscriptions::Count();
        Build(WithBannerButton());
    }
    virtual bool WithBannerButton() const { return true; }
    void TearDown() override { Engine::Reset(); }

    /// The menu scene's interface: a canvas with the view container, the controller and, when asked, the banner's
    /// close button; then the controller is shown once, as the menu scene does at start.
    void Build(bool withBannerButton) {
        Node& canvas = SceneManager::CreateNode("Canvas");
        canvas.Add<Canvas>();
        Node& container = UIRect::Create(canvas, "Views").node();
        Node& controllerNode = SceneManager::Instantiate(
            [&](Node& root) {
                auto& refs = root.Add<UIViewRefs>();
                refs.ViewContainer = container;
                if (withBannerButton) {
                    Node& close = UIRect::Create(canvas, "Banner Close").node();
                    close.Add<Image>();
                    refs.btnBannerClose = &close.Add<Button>();
                }
                root.Add<UIViewController>();
            },
            nullptr, "UIViewController");
        controller = controllerNode.Get<UIViewController>();
        controller->Show({});
    }

    ProbeView& View(Views id) const { return *static_cast<ProbeView*>(controller->BoundView(id)); }
    bool Open(Views id) const { return EventManager::DoFireGetViewActiveStatusEvent(id); }
    Node* BannerButton() const {
        auto* refs = controller->Get<UIViewRefs>();
        return refs->btnBannerClose ? &refs->btnBannerClose->node() : nullptr;
    }

    UIViewController* controller = nullptr;
    int baseline = 0;
};

}  // namespace

// A view shown again while open is drawn on top, but keeps its place in the order of opening: the top view and the
// next plain hide are still the one opened after it.
TEST_F(UIViewControllerTest, AViewShownAgainIsDrawnOnTopButKeepsItsPlace) {
    EventManager::DoFireShowViewEvent({Views::Shop});
    EventManager::DoFireShowViewEvent({Views::Lives});
    EventManager::DoFireShowViewEvent({Views::Shop});
    Node& container = *View(Views::Shop).node().Parent();
    EXPECT_EQ(&container.Child(container.ChildCount() - 1), &View(Views::Shop).node());
    EXPECT_EQ(EventManager::DoFireGetTopViewEvent(), int(Views::Lives));
    EXPECT_EQ(EventManager::DoFireGetOpenViewsCountEvent(), 2);

    EventManager::DoFireHideViewEvent();
    EXPECT_FALSE(Open(Views::Lives));
    EXPECT_FALSE(View(Views::Lives).node().ActiveSelf());
    EXPECT_TRUE(Open(Views::Shop));
    EXPECT_EQ(EventManager::DoFireGetTopViewEvent(), int(Views::Shop));
}

// Hiding everything closes the views top first and leaves nothing open; hiding an id that is not open only forgets
// it, and hiding with nothing open does nothing.
TEST_F(UIViewControllerTest, HideAllClosesFromTheTopDown) {
    for (Views id : {Views::Shop, Views::Lives, Views::Pause}) EventManager::DoFireShowViewEvent({id});
    journal.clear();
    EventManager::DoFireHideAllViewsEvent();
    EXPECT_EQ(journal, (std::vector<std::string>{"Pause.Hide", "Lives.Hide", "Shop.Hide"}));
    EXPECT_EQ(EventManager::DoFireGetOpenViewsCountEvent(), 0);
    EXPECT_TRUE(controller->ActiveViewIds().empty());
    EXPECT_EQ(EventManager::DoFireGetTopViewEvent(), -1);

    journal.clear();
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireHideViewEvent(Views::Shop);
    EXPECT_TRUE(journal.empty());
}

// A view is set up once, on its first show, and subscribes on every show: shown again while open it subscribes a
// second time, which an observer list ignores and a multicast event does not. Its refs come from its own node.
TEST_F(UIViewControllerTest, EveryShowSubscribesButOnlyTheFirstInitializes) {
    EventManager::DoFireShowViewEvent({Views::Shop});
    EventManager::DoFireHideViewEvent(Views::Shop);
    EventManager::DoFireShowViewEvent({Views::Shop});
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Shop.Initialize", "Shop.RegisterEvents", "Shop.Hide", "Shop.RegisterEvents"}));
    ProbeView& shop = View(Views::Shop);
    EXPECT_EQ(shop.Refs(), shop.Get<ProbeRefs>());

    EventManager::DoFireShowViewEvent({Views::Shop});
    EventManager::DoFireShowMainMenuEvent();
    EventManager::DoFireRateApp();
    EXPECT_EQ(shop.listHeard, 1);
    EXPECT_EQ(shop.multicastHeard, 2);
}

// A view that cannot be made (no template, or a template without a view) is never counted as open.
TEST_F(UIViewControllerTest, AViewThatCannotBeMadeIsNotOpened) {
    Catalogue::Register("Coins", [](Node& root) { root.Add<UIRect>(); });
    EventManager::DoFireShowViewEvent({Views::Debug});
    EventManager::DoFireShowViewEvent({Views::Coins});
    EXPECT_EQ(EventManager::DoFireGetOpenViewsCountEvent(), 0);
    EXPECT_EQ(EventManager::DoFireGetTopViewEvent(), -1);
}

// Hidden, the controller leaves no handler behind on the hub.
TEST_F(UIViewControllerTest, HiddenTheControllerHearsNothing) {
    EXPECT_GT(Subscriptions::Count(), baseline);
    controller->Hide();
    EXPECT_EQ(Subscriptions::Count(), baseline);
    EventManager::DoFireShowViewEvent({Views::Shop});
    EXPECT_EQ(controller->BoundView(Views::Shop), nullptr);
    EXPECT_EQ(EventManager::DoFireGetTopViewEvent(), 0) << "the query's default: nobody answers";
}

// The banner's close button shows over a level only for players who see adverts from the remote banner start level
// on, with the remote switch on; the hub can hide it, and a press opens the remove-ads view.
TEST_F(UIViewControllerTest, BannerCloseButtonFollowsItsRules) {
    struct Case {
        const char* what;
        bool adsRemoved, timedRemoval, switchOn, levelScene;
        int level;
        bool shown;
    };
    const Case kCases[] = {
        {"every rule holds", false, false, true, true, 5, true},
        {"no level scene", false, false, true, false, 5, false},
        {"adverts removed", true, false, true, true, 5, false},
        {"adverts removed for a time", false, true, true, true, 5, false},
        {"the remote switch is off", false, false, false, true, 5, false},
        {"below the banner start level", false, false, true, true, 4, false},
    };
    RemoteConfig::bannerStartLevel = 5;
    SceneManager::Register("Game", [](Scene&) {});
    for (const Case& c : kCases) {
        Preferences::SetInt("REMOVE_ADS", c.adsRemoved ? 1 : 0);
        Preferences::SetInt("REMOVE_ADS_TIME", c.timedRemoval ? 1 : 0);
        RemoteConfig::enableBannerClose = c.switchOn;
        DataUtility::Save(GameConstants::CURRENT_LEVEL, c.level);
        const bool loaded = SceneManager::ByName("Game") != nullptr;
        if (c.levelScene != loaded) {
            c.levelScene ? (void)SceneManager::Load("Game", LoadMode::Additive) : (void)SceneManager::Unload("Game");
            Engine::Step(1.0 / 60);
        }
        BannerButton()->SetActive(!c.shown);
        EventManager::DoFireShowViewEvent({Views::Pause});
        EXPECT_EQ(BannerButton()->ActiveSelf(), c.shown) << c.what;
    }

    EventManager::DoFireHideBannerClose();
    EXPECT_FALSE(BannerButton()->ActiveSelf());
    DataUtility::Save(GameConstants::CURRENT_LEVEL, 5);
    EventManager::DoFireShowBannerClose();
    ASSERT_TRUE(BannerButton()->ActiveSelf());
    BannerButton()->Get<Button>()->Click();
    EXPECT_TRUE(Open(Views::RemoveAds));
}

namespace {
class UIViewControllerWithoutBannerTest : public UIViewControllerTest {
protected:
    bool WithBannerButton() const override { return false; }
};
}  // namespace

// Without a banner close button the views open and close as ever.
TEST_F(UIViewControllerWithoutBannerTest, ViewsWorkWithoutABannerButton) {
    EventManager::DoFireShowBannerClose();
    EventManager::DoFireShowViewEvent({Views::Shop});
    EXPECT_TRUE(Open(Views::Shop));
    EventManager::DoFireHideBannerClose();
    EventManager::DoFireHideAllViewsEvent();
    EXPECT_FALSE(Open(Views::Shop));
}

// A sub-view tells its owner once it has closed.
TEST(BaseUISubViewControllerTest, HideTellsTheOwnerAfterClosing) {
    Node& node = SceneManager::CreateNode("Tab");
    auto& view = node.Add<ProbeSubView>();
    bool activeWhenTold = true;
    int told = 0;
    view.OnCloseView.AddListener([&] { ++told, activeWhenTold = node.ActiveSelf(); });
    view.Show({});
    view.Hide();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(activeWhenTold);
    Engine::Reset();
}
