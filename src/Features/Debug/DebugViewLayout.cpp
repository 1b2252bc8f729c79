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
#include "Theme/Palette.h"
#include "Theme/Popup.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace {

constexpr float kSpacing = 14;
const Vec2 kWideButton{560, 100};
const Vec2 kHalfButton{272, 100};
const Vec2 kField{272, 100};

::Button& Sized(::Button* button, Vec2 size) {
    Theme::SetButtonSize(*button, size);
    return *button;
}

// A cream field with a dark number in it, where the level to jump to is typed.
InputField& LevelField(Theme::Box& row) {
    UIRect& rect = UIRect::Create(row.node(), "levelInput");
    rect.SetSizeDelta(kField);
    rect.node().Add<LayoutElement>().preferredWidth = kField.x;
    rect.node().Get<LayoutElement>()->preferredHeight = kField.y;
    // The field takes the touches on its own picture.
    Node& well = Theme::RoundedLayer(rect.node(), "Field", 24, Theme::Palette::kInk).node();
    UIRect& shown = UIRect::Create(well, "Text");
    shown.Stretch();
    auto& text = shown.node().Add<Text>();
    Theme::Apply(text, TextStyle::Counter);
    UIRect& hint = UIRect::Create(well, "Placeholder");
    hint.Stretch();
    auto& placeholder = hint.node().Add<Text>();
    Theme::Apply(placeholder, TextStyle::Counter);
    placeholder.SetText("Level");
    placeholder.color.a = 0.45f;
    auto& field = well.Add<InputField>();
    field.textComponent = &text;
    field.placeholder = &placeholder;
    field.contentType = InputField::ContentType::IntegerNumber;
    field.characterLimit = 5;
    return field;
}

}  // namespace

DebugView& BuildDebugViewLayout(Node& root) {
    root.SetName("Debug");
    auto popup = Theme::Popup(root, "Debug.Title");
    auto& refs = root.Add<DebugViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    Theme::Box& body = popup.body;

    Theme::Box jump = body.Row(kSpacing);
    refs.levelInput = &LevelField(jump);
    refs.debugPlayLevelButton =
        &Sized(jump.Button("Debug.Play", ButtonStyle::Primary, "debugPlayLevelButton"), kHalfButton);
    Theme::Box steps = body.Row(kSpacing);
    refs.debugPrevLevelButton =
        &Sized(steps.Button("Debug.Prev", ButtonStyle::Neutral, "debugPrevLevelButton"), kHalfButton);
    refs.debugNextLevelButton =
        &Sized(steps.Button("Debug.Next", ButtonStyle::Neutral, "debugNextLevelButton"), kHalfButton);
    refs.debugWinLevelButton =
        &Sized(body.Button("Debug.Win", ButtonStyle::Primary, "debugWinLevelButton"), kWideButton);
    ::Button& ads = Sized(body.Button("Debug.Ads", ButtonStyle::Advert, "debugAdsButton"), kWideButton);
    refs.debugAdsButton = &ads;
    refs.debugAdsText = Theme::LabelOf(ads);
    Theme::Box gifts = body.Row(kSpacing);
    refs.debugAddBoostersButton =
        &Sized(gifts.Button("Debug.Boosters", ButtonStyle::Booster, "debugAddBoostersButton"), kHalfButton);
    refs.debugAddCoinButton =
        &Sized(gifts.Button("Debug.Coins", ButtonStyle::Booster, "debugAddCoinButton"), kHalfButton);
    refs.btnShowRC = &Sized(body.Button("Debug.ShowRemote", ButtonStyle::Neutral, "btnShowRC"), kWideButton);

    // The remote values lie over the panel's body until closed.
    UIRect& panel = UIRect::Create(body.node(), "rcValuesPanel");
    panel.Stretch();
    panel.node().Add<LayoutElement>().ignoreLayout = true;
    Theme::RoundedLayer(panel.node(), "Sheet", 28, Theme::Palette::kCream);
    Theme::Box values = Theme::Box::Column(panel.node(), "Debug", kSpacing);
    values.node().Get<UIRect>()->Stretch();
    refs.rcValues = values.Text(TextStyle::Caption, {}, "rcValues");
    refs.btnCloseRC = &Sized(values.Button("Debug.CloseRemote", ButtonStyle::Neutral, "btnCloseRC"), kWideButton);
    refs.rcValuesPanel = &panel.node();
    panel.node().SetActive(false);
    return root.Add<DebugView>();
}

void RegisterDebugView() {
    Catalogue::Register("Debug", [](Node& root) { BuildDebugViewLayout(root); });
}
