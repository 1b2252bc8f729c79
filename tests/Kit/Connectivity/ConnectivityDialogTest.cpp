#include <gtest/gtest.h>

#include "Kit/Connectivity/ConnectivityDialogLayout.h"
#include "Kit/Connectivity/ConnectivityDialogView.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Time.h"
#include "Platform/Services/Device.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Localization.h"
#include "Platform/UITestSupport.h"
#include "Theme/Backdrop.h"
#include "Theme/Box.h"
#include "Theme/CurrencyPill.h"

using namespace ui_test;

namespace {

class ConnectivityDialogTest : public WindowlessUI {
protected:
    void SetUp() override {
        WindowlessUI::SetUp();
        Assets::SetRoots(Assets::DefaultRoot(""));
        Tween::Install();
        // The game's clock stands still: the dialog must poll and unlock in real time all the same.
        Time::SetScale(0);
        view = &CreateConnectivityDialog();
        refs = view->m_Refs.Get();
    }

    /// Runs `seconds` of frames.
    void Run(double seconds) {
        for (int frames = int(std::lround(seconds / kFrame)); frames > 0; --frames) Engine::Step(kFrame);
    }
    bool Showing() const { return refs->m_UIObject->ActiveInHierarchy(); }

    ConnectivityDialogView* view = nullptr;
    ConnectivityDialogViewRefs* refs = nullptr;
};

}  // namespace

// Polling starts on the hub's event; the first check comes after 3 s, then one each half second, and the dialog
// follows the device both ways without any press. A dialog already showing is left as it is by a failed poll.
TEST_F(ConnectivityDialogTest, PollingShowsAndHidesTheDialogInRealTime) {
    Device::SetOnline(false);
    Run(5);
    EXPECT_FALSE(Showing()) << "nothing polls before the start event";

    EventManager::DoFireStartConnectionUpdateEvent();
    Run(2.9);
    EXPECT_FALSE(Showing()) << "the first check waits 3 s";
    Run(0.2);
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(refs->m_Dialogue->ActiveSelf());
    EXPECT_FALSE(refs->m_ConnectingText->node().ActiveSelf());
    EXPECT_FALSE(EventManager::DoFireCheckInternetConnectivityEvent());

    refs->m_ConnectingText->node().SetActive(true);
    Run(1);
    EXPECT_TRUE(refs->m_ConnectingText->node().ActiveSelf()) << "a shown dialog is not laid out again";

    Device::SetOnline(true);
    Run(0.55);
    EXPECT_FALSE(Showing()) << "back online, the next poll hides it";
    EXPECT_TRUE(EventManager::DoFireCheckInternetConnectivityEvent());
    Device::SetOnline(false);
    Run(0.55);
    EXPECT_TRUE(Showing()) << "offline again, it shows within half a second";

    EventManager::DoFireStopConnectionUpdate();
    EXPECT_FALSE(Showing());
    Run(2);
    EXPECT_FALSE(Showing()) << "stopped, nothing polls";
}

// OK locks itself for 1.5 s of real time and only applies the last poll: pressed while offline, or online before a
// poll has seen it, the dialog stays.
TEST_F(ConnectivityDialogTest, OkLocksForAMomentAndDoesNotPoll) {
    Device::SetOnline(false);
    EventManager::DoFireStartConnectionUpdateEvent();
    Run(3.1);
    ASSERT_TRUE(Showing());
    Button& ok = *refs->m_OkButton;
    EXPECT_FALSE(ok.IsInteractable()) << "the popup takes no touches while it scales in";
    Run(0.4);
    ASSERT_TRUE(ok.IsInteractable());

    Device::SetOnline(true);  // no poll has run since
    ok.Click();
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(ok.Interactable());
    Run(0.5);
    ok.Click();
    Run(0.9);
    EXPECT_FALSE(ok.Interactable());
    Run(0.15);
    EXPECT_TRUE(ok.Interactable()) << "a press while locked does not lock it for longer";
    EXPECT_FALSE(Showing()) << "meanwhile the polls found the network";
}

// With polling never started the dialog never shows, whatever the device says.
TEST_F(ConnectivityDialogTest, WithoutTheStartEventTheDialogNeverShows) {
    Device::SetOnline(false);
    Run(10);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(view->ConnectionStatus());
}

namespace {
class ConnectivityDialogPicture : public HeadlessUI {};
}  // namespace

// The dialog as a player meets it: over the menu, the screen dimmed, a picture, the message and its button.
TEST_F(ConnectivityDialogPicture, DrawsOverTheMenu) {
    Assets::SetRoots(Assets::DefaultRoot(""));
    Tween::Install();
    Theme::Backdrop();
    Canvas& menu = MakeCanvas(0, "Menu");
    UIRect& bar = UIRect::Create(menu.node(), "Top");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 160});
    auto& row = bar.node().Add<HorizontalLayoutGroup>();
    row.spacing = 60;
    row.childAlignment = TextAnchor::MiddleCenter;
    row.controlChildWidth = row.controlChildHeight = true;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    Theme::Box top(bar.node(), "Menu");
    top.Pill("heart", "lives")->SetText("5 Full");
    top.Pill("coin", "coins")->SetText("1280");

    ConnectivityDialogView& view = CreateConnectivityDialog();
    view.ShowMessageDialogue();
    for (int frame = 0; frame < 30; ++frame) Engine::Step(kFrame);
    Render();
    std::string error;
    ASSERT_TRUE(Display::SaveScreenshot("/tmp/theme-connectivity.png", error)) << error;

    // Only the dialog's button can be pressed, and it reads as the language has it.
    const auto buttons = UI::VisibleButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(buttons[0].tappable);
    EXPECT_EQ(buttons[0].button->refName, "ConnectivityDialogView/m_OkButton");
    std::vector<std::string> texts;
    for (const auto& info : UI::VisibleTexts()) texts.push_back(info.value);
    EXPECT_NE(std::find(texts.begin(), texts.end(), Localization::Get("NoInternet.Title")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Please check your internet connection"), texts.end());
}
