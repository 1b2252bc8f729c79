/*
 * Builds the developer panel from top to bottom and stores its parts in DebugViewRefs, where
 * DebugView looks for them. The buttons go into the popup's body in the order they are made, some
 * side by side in rows. The remote values' panel is made last, over that body, and starts hidden.
 * DebugView itself is added once the refs are filled.
 */
#include "Features/Debug/DebugViewLayout.h"

#include "Features/Debug/DebugView.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Buttons.h"
#include "Theme/NumberField.h"
#include "Theme/Palette.h"
#include "Theme/Popup.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace {

constexpr float kSpacing = 14;
const Vec2 kWideButton{560, 100};
// Two of these and the gap between them take 272 + 14 + 272 = 558, which matches the wide button's
// 560 almost exactly.
const Vec2 kHalfButton{272, 100};
// The size of a half button, so the level field and the play button share their row evenly.
const Vec2 kField{272, 100};
constexpr int kLevelDigits = 5;

}  // namespace

DebugView& BuildDebugViewLayout(Node& root) {
    root.SetName("Debug");
    auto popup = Theme::Popup(root, "Debug.Title");
    auto& refs = root.Add<DebugViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    Theme::Box& body = popup.body;

    Theme::Box jump = body.Row(kSpacing);
    refs.levelInput = &Theme::MakeNumberField(jump.node(), "levelInput", kField, kLevelDigits);
    refs.levelInput->placeholder->SetText("Level");
    refs.debugPlayLevelButton =
        Theme::Sized(jump.Button("Debug.Play", ButtonStyle::Primary, "debugPlayLevelButton"), kHalfButton);
    Theme::Box steps = body.Row(kSpacing);
    refs.debugPrevLevelButton =
        Theme::Sized(steps.Button("Debug.Prev", ButtonStyle::Neutral, "debugPrevLevelButton"), kHalfButton);
    refs.debugNextLevelButton =
        Theme::Sized(steps.Button("Debug.Next", ButtonStyle::Neutral, "debugNextLevelButton"), kHalfButton);
    refs.debugWinLevelButton =
        Theme::Sized(body.Button("Debug.Win", ButtonStyle::Primary, "debugWinLevelButton"), kWideButton);
    refs.debugAdsButton = Theme::Sized(body.Button("Debug.Ads", ButtonStyle::Advert, "debugAdsButton"), kWideButton);
    // Kept apart from the button because DebugAdsButton rewrites this label after each press.
    refs.debugAdsText = Theme::LabelOf(*refs.debugAdsButton);
    Theme::Box gifts = body.Row(kSpacing);
    refs.debugAddBoostersButton =
        Theme::Sized(gifts.Button("Debug.Boosters", ButtonStyle::Booster, "debugAddBoostersButton"), kHalfButton);
    refs.debugAddCoinButton =
        Theme::Sized(gifts.Button("Debug.Coins", ButtonStyle::Booster, "debugAddCoinButton"), kHalfButton);
    refs.btnShowRC = Theme::Sized(body.Button("Debug.ShowRemote", ButtonStyle::Neutral, "btnShowRC"), kWideButton);

    // The remote values lie over the panel's body until closed.
    UIRect& panel = UIRect::Create(body.node(), "rcValuesPanel");
    panel.Stretch();
    // Takes the panel out of the body's column; otherwise it would be placed as one more row after
    // the buttons instead of stretching over them.
    panel.node().Add<LayoutElement>().ignoreLayout = true;
    Theme::RoundedLayer(panel.node(), "Sheet", 28, Theme::Palette::kCream);
    Theme::Box values = Theme::Box::Column(panel.node(), "Debug", kSpacing);
    values.node().Get<UIRect>()->Stretch();
    // Has no text key, as OpenRCPanel writes the text.
    refs.rcValues = values.Text(TextStyle::Caption, {}, "rcValues");
    refs.btnCloseRC = Theme::Sized(values.Button("Debug.CloseRemote", ButtonStyle::Neutral, "btnCloseRC"), kWideButton);
    refs.rcValuesPanel = &panel.node();
    panel.node().SetActive(false);
    // Added last, so the component finds its refs already on the node and filled.
    return root.Add<DebugView>();
}

void RegisterDebugView() {
    Catalogue::Register("Debug", [](Node& root) { BuildDebugViewLayout(root); });
}
