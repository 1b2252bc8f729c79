/*
 * Builds the node trees of the pre-level loadout, the streak explanation and the replay loadout in
 * code, and registers each builder under its view's name. A builder names the root, makes a popup
 * on it, adds the view's refs component, fills that with handles to the parts it creates, and adds
 * the controller last, so the refs are complete when the controller looks for them. The two
 * loadouts share the booster row. Texts that depend on the player are left empty here and written
 * by the controllers.
 */
#include "Features/Loadout/LoadoutLayout.h"

#include <fmt/core.h>

#include <array>
#include <string>
#include <vector>

#include "Features/Loadout/LoadoutBoosterItemUI.h"
#include "Features/Loadout/LoadoutGameplayView.h"
#include "Features/Loadout/LoadoutView.h"
#include "Features/Loadout/StreakIcon.h"
#include "Features/Loadout/StreakRewards.h"
#include "Features/Loadout/StreakView.h"
#include "Kit/UIView/Views.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Badge.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Popup.h"
#include "Theme/ProgressBar.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace {
using Theme::Palette;
using Theme::Metrics::kRim;
using Type = GameEnum::BoosterType;

/// One loadout booster: its picture, the place of its unlock level in the remote list, and the level used when the
/// list leaves it out.
struct LoadoutSpec {
    Type type;
    const char* icon;
    int remoteIndex;
    int levelToUnlock;
    const char* name;
};
// The position in this array sets the order of the slots and the number in their ref names.
// BuildLoadoutLayout takes items 0 and 1 as the lesson targets, so the array needs at least two
// entries.
constexpr std::array<LoadoutSpec, 2> kBoosters{{
    {Type::LoadoutTime, "clock", 0, 19, "BuyBooster.LoadoutTime.Title"},
    {Type::LoadoutRocket, "rocket", 1, 22, "BuyBooster.LoadoutRocket.Title"},
}};

// A booster's slot: the button, the green ring of a selected one around it, and the name under it.
constexpr float kItemSide = 230;
// Width of the ring on each side of the button: a slot is 230 + 2 * 18 = 266 wide, and with the 64
// of the name under it 330 high.
constexpr float kSelectedRing = 18;
constexpr float kItemSpacing = 90;
constexpr float kNameHeight = 64;
constexpr float kTickSide = 88;
constexpr Vec2 kQuantitySize{150, 70};
constexpr float kPadlockSide = 120;
// The padlock and the pill share the button's face. The padlock covers 22 - 60 = -38 to 82 and the
// pill -74 - 31 = -105 to -43, which leaves 5 between them; a change to either size or position
// has to keep them apart.
constexpr Vec2 kPadlockPosition{0, 22};
constexpr Vec2 kLevelPillSize{190, 62};
constexpr Vec2 kLevelPillPosition{0, -74};
constexpr Vec2 kHintSize{470, 100};
constexpr float kHintRise = 40;
// The streak: the reward's picture in a cream disc, the bar beside it, the locked overlay over both.
constexpr float kStreakDisc = 170;
constexpr float kStreakBarWidth = 470;
constexpr float kStreakCardHeight = 250;
// The explanation's steps.
constexpr float kStepDisc = 130;
constexpr float kStepSpacing = 24;

// Gives the name under which a part can be referred to. Booster 0 of a view called Loadout has the
// owner "LoadoutBooster[0]", so its button becomes "LoadoutBooster[0]/useBoosterButton".
std::string RefName(const std::string& owner, const std::string& field) { return owner + "/" + field; }

// Puts a child of fixed size at a point of its parent. Both anchors are the same point, so the
// size delta is the whole size and the position is an offset from that point. The ignored layout
// keeps a row or column on the parent from moving it.
UIRect& Place(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    rect.node().Add<LayoutElement>().SetIgnoreLayout(true);
    return rect;
}

// Makes a one-line text that fills its parent less the insets. It takes no touches, so a label
// lying over a button does not keep taps from reaching it.
Text& Label(Node& parent, std::string name, TextStyle style, const std::string& refName, Vec4 insets = Vec4(0)) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.Stretch(insets);
    auto& text = rect.node().Add<Text>();
    Theme::Apply(text, style);
    text.raycastTarget = false;
    text.SetWrap(false);
    text.refName = refName;
    return text;
}

/// A dark rounded plate with an ink rim, for a label that sits over a button.
Node& Plate(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Vec4 top, Vec4 bottom) {
    UIRect& rect = Place(parent, std::move(name), anchor, position, size);
    Theme::Plate(rect, top, bottom);
    return rect.node();
}

// Like the labels, a picture takes no touches: a tap on the padlock still goes to the button under
// it.
Theme::IconImage& Picture(Node& parent, std::string name, const std::string& icon, Vec2 anchor, Vec2 position,
                          float side) {
    UIRect& rect = Place(parent, std::move(name), anchor, position, Vec2(side));
    auto& image = rect.node().Add<Theme::IconImage>();
    image.SetIcon(icon);
    image.raycastTarget = false;
    return image;
}

// Builds one slot and returns the item component, which sits on the button's node and not on the
// slot's. The slot's children are made from back to front: ring, button, tick, name and hint. A
// new child placed earlier or later in this order changes what covers what.
LoadoutBoosterItemUI& BuildBoosterItem(Theme::Box& row, const std::string& view, size_t index) {
    const LoadoutSpec& spec = kBoosters[index];
    const std::string owner = fmt::format("{}Booster[{}]", view, index);
    const float slotSide = kItemSide + 2 * kSelectedRing;
    UIRect& slot = UIRect::Create(row.node(), owner);
    slot.SetSizeDelta({slotSide, slotSide + kNameHeight});
    // The row arranges its children by their layout elements, so the size is given here as well as
    // on the rect.
    slot.node().Add<LayoutElement>().SetPreferredSize({slotSide, slotSide + kNameHeight});

    // The ring of a selected booster, behind its button.
    UIRect& ring = Place(slot.node(), "Selected", {0.5f, 1}, {0, -slotSide * 0.5f}, Vec2(slotSide));
    // The ink layer reaches past the green face by kRim on every side, and its corner radius grows
    // by the same amount, so the rim keeps an even width around the corners.
    Theme::RoundedLayer(ring.node(), "Rim", slotSide * 0.3f + kRim, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(ring.node(), "Face", slotSide * 0.3f, Palette::kGreen, Palette::kGreenLip);

    Button& button =
        Theme::MakeIconButton(slot.node(), spec.icon, ButtonStyle::Booster, RefName(owner, "useBoosterButton"));
    Theme::SetButtonSize(button, Vec2(kItemSide));
    auto& rect = *button.Get<UIRect>();
    // The centre lies half a slot, 133, below the slot's top edge, the same point the ring is
    // placed at. The 230 button in the 266 ring so shows 18 of green all round.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetAnchoredPosition({0, -slotSide * 0.5f});

    auto& item = button.node().Add<LoadoutBoosterItemUI>();
    item.boosterType = spec.type;
    // This is the number of the enum value, not the slot's index in the row; the place in the
    // remote list is a third number, kept in the next field.
    item.boosterIndex = int(spec.type);
    item.boosterRemoteConfigIndex = spec.remoteIndex;
    item.levelToUnlock = spec.levelToUnlock;
    item.useBoosterButton = &button;
    item.activeIconSprites = spec.icon;
    // The cast gives null when the button's target graphic is not an Image, and the item then
    // holds an empty background handle.
    item.boosterBackground = dynamic_cast<Image*>(button.targetGraphic.Get());
    item.icon = Theme::IconOf(button);
    item.boosterBackgroundSprites = {{{Palette::kBlue, Palette::kBlueShade},
                                      {Palette::kRed, Palette::kRedShade},
                                      {Theme::Hex(0xC064F0), Theme::Hex(0x8A32C8)}}};
    item.disabledBoosterBackgroundSprites = {Theme::Hex(0x9C93D6), Theme::Hex(0x6F64B8)};
    item.selectedBg = &ring.node();

    // The padlock and the level pill are children of the button's sink target, while the corner
    // lock and both badges hang on the button's own node.
    Node& face = *button.sinkTarget;
    item.lockIcon = &Picture(face, "Padlock", "lock", Vec2(0.5f), kPadlockPosition, kPadlockSide).node();
    Node& pill =
        Plate(face, "Level To Unlock", Vec2(0.5f), kLevelPillPosition, kLevelPillSize, Palette::kInk, Palette::kGroove);
    item.levelToUnlockText =
        &Label(pill, "Text", TextStyle::Badge, RefName(owner, "levelToUnlockText"), {10, 4, 10, 4});
    item.levelToUnlockContainer = &pill;
    // A padlock on the button's corner too, where the count stands on an unlocked one.
    item.boosterLockIcon = &Picture(button.node(), "Corner Lock", "lock", {1, 0}, {-20, 20}, 70).node();

    // The count (or the unlimited time) on a pill across the lower corner.
    Theme::Badge& count = Theme::AddBadge(button.node(), 0);
    // Widens the badge to the 150 by 70 of a count pill, since it may have to hold a time and not
    // just a short number.
    if (auto* countRect = count.Get<UIRect>()) countRect->SetSizeDelta(kQuantitySize);
    count.countText->refName = RefName(owner, "quantityText");
    item.quantityTextContainer = count.Get<UIRect>();
    item.quantityText = count.countText;
    item.quantityTextRT = count.countText->Get<UIRect>();

    // The "+", which offers more; its own group makes it take no touches while the booster is locked.
    Theme::Badge& plus = Theme::AddBadge(button.node(), 0);
    plus.ShowPlus();
    // A fully transparent image draws nothing but gives the "+" an area to be touched. It is
    // kMinTouch on each side however small the badge looks, and it is the graphic the button below
    // works with.
    UIRect& hit = UIRect::Create(plus.node(), "Hit");
    hit.SetSizeDelta(Vec2(Theme::Metrics::kMinTouch));
    auto& area = hit.node().Add<Image>();
    area.color = Vec4(0);
    auto& add = plus.node().Add<Button>();
    add.targetGraphic = &area;
    add.refName = RefName(owner, "addButton");
    item.addButton = &add;
    item.addButtonRT = plus.Get<UIRect>();
    item.canvasGroup = &plus.node().Add<CanvasGroup>();

    // The tick's centre is 0.6 * 88 = 52.8 in from the slot's left and top edges. Half its side is
    // 44, so it stays 8.8 inside the corner.
    item.selectedTick =
        &Picture(slot.node(), "Tick", "check", {0, 1}, {kTickSide * 0.6f, -kTickSide * 0.6f}, kTickSide).node();

    // Fills the 64 high band at the slot's foot. At 266 + 60 = 326 it is wider than the slot, but
    // slot centres are 266 + 90 = 356 apart, so neighbouring names keep 30 between them.
    UIRect& name = Place(slot.node(), "Name", {0.5f, 0}, {0, kNameHeight * 0.5f}, {slotSide + 60, kNameHeight});
    Text& nameText = Label(name.node(), "Text", TextStyle::Body, {});
    // The spec's name is a translation key, not the text to show.
    nameText.node().Add<LocalizedText>().SetKey(spec.name);

    Node& hint =
        Plate(slot.node(), "Unlocks At", {0.5f, 1}, {0, kHintRise}, kHintSize, Palette::kViolet, Palette::kVioletShade);
    item.unlocksAtPanelText =
        &Label(hint, "Text", TextStyle::Label, RefName(owner, "unlocksAtPanelText"), {24, 8, 24, 8});
    // The hint starts hidden, and nothing in this layout opens it; the item gets the handle to do
    // so.
    hint.SetActive(false);
    item.unlocksAtPanel = &hint;
    return item;
}

// The pointers follow the order of kBoosters and own nothing: the items belong to the nodes they
// were added to.
std::vector<LoadoutBoosterItemUI*> BuildBoosterRow(Theme::Box& body, const std::string& view) {
    Theme::Box row = body.Row(kItemSpacing);
    std::vector<LoadoutBoosterItemUI*> items;
    for (size_t i = 0; i < kBoosters.size(); ++i) items.push_back(&BuildBoosterItem(row, view, i));
    return items;
}

/// The streak card: the reward's picture, "Win Streak" over the bar and the info button; the locked overlay with its
/// padlock and unlock level lies over all of it.
void BuildStreakCard(Theme::Box& body, LoadoutViewRefs& refs) {
    // Fills the streak fields of the refs. LoadoutView::Show later switches between the overlay
    // with its parts and the heading, count, fill and info button, so both sets are built here and
    // left as they are.
    Theme::Box card = body.Card();
    card.node().Add<LayoutElement>().SetPreferredHeight(kStreakCardHeight);
    Theme::Box row = card.Row(30);

    UIRect& disc = UIRect::Create(row.node(), "Reward");
    disc.SetSizeDelta(Vec2(kStreakDisc));
    disc.node().Add<LayoutElement>().SetPreferredSize(Vec2(kStreakDisc));
    // A corner radius of half the side, 85 of 170, turns the square into a circle.
    Theme::RoundedLayer(disc.node(), "Rim", kStreakDisc * 0.5f + kRim, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(disc.node(), "Disc", kStreakDisc * 0.5f, Palette::kCream, Palette::kCreamShade);
    UIRect& iconRect = Place(disc.node(), "Icon", Vec2(0.5f), Vec2(0), Vec2(kStreakDisc * 0.72f));
    auto& image = iconRect.node().Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    // The Image is already on this node when the icon component is added, so StreakIcon finds it
    // even if it wakes before the next line sets it.
    refs.streakIcon = &iconRect.node().Add<StreakIcon>();
    refs.streakIcon->icon = &image;

    Theme::Box column = Theme::Box::Column(row.node(), row.Owner(), 14);
    column.node().Add<LayoutElement>().SetPreferredSize({kStreakBarWidth, kStreakDisc});
    Text* heading = column.Text(TextStyle::Heading, "Loadout.WinStreak", "EnabledStreakTextObj");
    refs.EnabledStreakTextObj = &heading->node();
    Theme::ProgressBar* bar = column.Progress("streakBar");
    refs.streakBar = bar;
    // The fill and the label belong to the bar but get handles of their own, because a locked
    // streak hides these two and leaves the bar's frame in place.
    refs.streakFill = bar->fill;
    refs.streakText = bar->label;
    if (bar->label) bar->label->refName = RefName(row.Owner(), "streakText");
    refs.InfoButton = row.IconButton("trophy", ButtonStyle::Round, "InfoButton");

    // The overlay: a dark veil over the card, the padlock, and from which level the streak opens.
    UIRect& veil = UIRect::Create(card.node(), "Locked");
    // The veil is a child of the card and not of the row, stretched and left out of the layout, so
    // it covers the full card and takes no room in it. It is made after the row in order to lie
    // above it.
    veil.Stretch();
    veil.node().Add<LayoutElement>().SetIgnoreLayout(true);
    Theme::RoundedLayer(veil.node(), "Veil", 44, Theme::Hex(0x1B1447, 0.72f));
    refs.DisabledStreakOverlay = &veil.node();
    refs.lockIcon = &Picture(veil.node(), "Padlock", "lock", {0.5f, 0.5f}, {-230, 0}, 140).node();
    UIRect& line = Place(veil.node(), "Text", {0.5f, 0.5f}, {90, 0}, {560, 120});
    // The line has no text yet; LoadoutView::InitializeTexts writes it with the level at which the
    // streak opens.
    refs.DisabledStreakText =
        &Label(line.node(), "Text", TextStyle::Heading, RefName(row.Owner(), "DisabledStreakText"));
}

}  // namespace

// The popup gets an empty title key because LoadoutView::Show writes the title together with the
// current level.
LoadoutView& BuildLoadoutLayout(Node& root) {
    const std::string id(EnumName(Views::Loadout));
    root.SetName(id);
    auto popup = Theme::Popup(root, {});
    auto& refs = root.Add<LoadoutViewRefs>();
    refs.Title = popup.title;
    refs.CloseButton = popup.CloseButton("CloseButton");
    popup.body.Text(TextStyle::Body, "Loadout.Choose");
    const auto items = BuildBoosterRow(popup.body, id);
    // These are the nodes of the buttons, so a lesson points at the button itself and not at the
    // slot with its name. The at() call throws if the row has fewer items.
    refs.tutorialBooster1 = &items.at(0)->node();
    refs.tutorialBooster2 = &items.at(1)->node();
    BuildStreakCard(popup.body, refs);
    refs.PlayButton = popup.body.Button("Common.Play", ButtonStyle::Primary, "PlayButton");
    return root.Add<LoadoutView>();
}

StreakView& BuildStreakLayout(Node& root) {
    const std::string id(EnumName(Views::Streak));
    root.SetName(id);
    auto popup = Theme::Popup(root, "Streak.Title");
    auto& refs = root.Add<StreakViewRefs>();
    refs.CloseButton = popup.CloseButton("CloseButton");
    popup.body.Icon("trophy", Size::Hero);
    popup.body.Text(TextStyle::Body, "Streak.About");
    // One step per streak value, each over the picture of the reward it gives.
    Theme::Box steps = popup.body.Row(kStepSpacing);
    // The number of steps follows the reward table, so an empty table gives a popup without steps.
    // The first use of the table anywhere also loads it.
    const StreakRewards& rewards = StreakRewards::Shipped();
    for (size_t i = 0; i < rewards.StreakRewardData().size(); ++i) {
        Theme::Box step = Theme::Box::Column(steps.node(), id, 10);
        UIRect& disc = UIRect::Create(step.node(), fmt::format("Step {}", i + 1));
        disc.SetSizeDelta(Vec2(kStepDisc));
        disc.node().Add<LayoutElement>().SetPreferredSize(Vec2(kStepDisc));
        Theme::RoundedLayer(disc.node(), "Rim", kStepDisc * 0.5f + kRim, Palette::kInk, Vec4(-kRim));
        Image& face = Theme::RoundedLayer(disc.node(), "Face", kStepDisc * 0.5f, refs.InactiveColor);
        Theme::RoundedLayer(face.node(), "Gloss", kStepDisc * 0.25f, Palette::kGloss,
                            {kStepDisc * 0.18f, kStepDisc * 0.5f, kStepDisc * 0.18f, 10});
        Text& number = Label(face.node(), "Number", TextStyle::Counter, RefName(id, fmt::format("StreakInfo[{}]", i)));
        // Pushed in the order of the table: entry i stands for streak i + 1. The faces start in
        // the inactive colour and the numbers without text.
        refs.StreakInfo.push_back({&face, &number});
        const std::string& icon = rewards.StreakRewardData()[i].Icon;
        // An entry without an icon keeps its disc and number and only lacks the picture, so the
        // later steps do not shift.
        if (!icon.empty()) step.Icon(icon, Size::Small);
    }
    refs.PlayButton = popup.body.Button("Common.Play", ButtonStyle::Primary, "PlayButton");
    return root.Add<StreakView>();
}

LoadoutGameplayView& BuildLoadoutGameplayLayout(Node& root) {
    const std::string id(EnumName(Views::LoadoutGameplay));
    root.SetName(id);
    auto popup = Theme::Popup(root, {});
    auto& refs = root.Add<LoadoutGameplayViewRefs>();
    refs.Title = popup.title;
    refs.CloseButton = popup.CloseButton("CloseButton");
    popup.body.Text(TextStyle::Body, "Loadout.TryAgain");
    // The returned items are not needed, as this view has no lesson targets among its refs.
    BuildBoosterRow(popup.body, id);
    Theme::Box cost = popup.body.Row(16);
    cost.Icon("heart-minus", Size::Medium);
    cost.Text(TextStyle::Body, "Pause.LoseHeart");
    // The handle is to the whole row, so the heart and its line appear and vanish together.
    refs.liveMinusOne = &cost.node();
    refs.PlayButton = popup.body.Button("Common.Play", ButtonStyle::Primary, "PlayButton");
    return root.Add<LoadoutGameplayView>();
}

void RegisterLoadoutViews() {
    // The key is the same enum name the builder gives to the root. The lambdas drop the returned
    // controller, which stays on the root node.
    Catalogue::Register(std::string(EnumName(Views::Loadout)), [](Node& root) { BuildLoadoutLayout(root); });
    Catalogue::Register(std::string(EnumName(Views::Streak)), [](Node& root) { BuildStreakLayout(root); });
    Catalogue::Register(std::string(EnumName(Views::LoadoutGameplay)),
                        [](Node& root) { BuildLoadoutGameplayLayout(root); });
}
