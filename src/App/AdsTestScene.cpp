/*
 * Builds one screen from two constant tables, whose entries pair a label key with a member
 * function of the advert script. Column turns a table into a card of buttons, so a click runs the
 * paired call. BuildAdsTestScene adds the script to the canvas before it makes the columns,
 * because the buttons of both call into that single instance.
 */
#include "App/AdsTestScene.h"

#include "Monetization/Ads/AdTestScript.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Backdrop.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/Popup.h"

namespace {

constexpr float kSpacing = 18;
constexpr Vec2 kButtonSize{400, 110};

struct Entry {
    const char* labelKey;
    const char* field;
    // A member pointer names no instance, which lets the tables be constexpr; Column supplies the
    // script when a button is clicked.
    void (AdTestScript::*call)();
};

// Each network's adverts side by side: the direct network on the left, the mediation network on the right.
constexpr Entry kDirect[] = {
    {"AdsTest.Interstitial", "CallInterstitial", &AdTestScript::CallInterstitial},
    {"AdsTest.Rewarded", "CallRewarded", &AdTestScript::CallRewarded},
    {"AdsTest.Banner", "CallBanner", &AdTestScript::CallBanner},
    {"AdsTest.HideBanner", "HideBanner", &AdTestScript::HideBanner},
    {"AdsTest.Rectangle", "CallMrec", &AdTestScript::CallMrec},
    {"AdsTest.HideRectangle", "HideMrec", &AdTestScript::HideMrec},
};
constexpr Entry kMediation[] = {
    {"AdsTest.Interstitial", "MaxCallInterstitial", &AdTestScript::MaxCallInterstitial},
    {"AdsTest.Rewarded", "MaxCallRewarded", &AdTestScript::MaxCallRewarded},
    {"AdsTest.Banner", "MaxCallBanner", &AdTestScript::MaxCallBanner},
    {"AdsTest.HideBanner", "MaxHideBanner", &AdTestScript::MaxHideBanner},
    {"AdsTest.Rectangle", "MaxCallMrec", &AdTestScript::MaxCallMrec},
    {"AdsTest.HideRectangle", "MaxHideMrec", &AdTestScript::MaxHideMrec},
};

// N is deduced from the table, so an entry added to kDirect or kMediation becomes a button with no
// other change.
template <size_t N>
void Column(Theme::Box& row, const char* titleKey, const Entry (&entries)[N], AdTestScript& script) {
    Theme::Box column = row.Card();
    column.Text(TextStyle::Label, titleKey);
    for (const Entry& entry : entries) {
        ::Button* button = column.Button(entry.labelKey, ButtonStyle::Advert, entry.field);
        Theme::SetButtonSize(*button, kButtonSize);
        // The member pointer is copied, but the script is captured by reference: it must live as
        // long as the button can be clicked.
        button->onClick.AddListener(script, [&script, call = entry.call] { (script.*call)(); });
    }
}

}  // namespace

void BuildAdsTestScene(Scene& scene) {
    Theme::Backdrop();
    Node& canvas = scene.Create("Canvas");
    canvas.Add<UIRect>();
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();
    auto& script = canvas.Add<AdTestScript>();
    Node& panel = UIRect::Create(canvas, "AdTestScript").node();
    Theme::PopupLayout popup = Theme::Popup(panel, "AdsTest.Title");
    Theme::Box row = popup.body.Row(kSpacing);
    Column(row, "AdsTest.Direct", kDirect, script);
    Column(row, "AdsTest.Mediation", kMediation, script);
}
