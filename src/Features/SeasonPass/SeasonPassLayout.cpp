/*
 * Builds the node trees of three season pass views in code and registers them in the catalogue by
 * name: the season screen with its panels, the new-season popup and the gifts popup. Each of these
 * builders fills a refs component with handles to the controls it makes and adds the view
 * component after that, so the refs are complete by then. The tier rows are not built with the
 * screen: it stores BuildSeasonPassItem as a function and leaves an empty container sized for
 * them. Screen and rows read the same tier data, SeasonPassData::Shipped().
 */
#include "Features/SeasonPass/SeasonPassLayout.h"

#include <fmt/core.h>

#include <string>

#include "Features/SeasonPass/ChestRewardScreen.h"
#include "Features/SeasonPass/SeasonPassData.h"
#include "Features/SeasonPass/SeasonPassItem.h"
#include "Features/SeasonPass/SeasonPassRewardsView.h"
#include "Features/SeasonPass/SeasonPassView.h"
#include "Kit/UIView/Views.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Shine.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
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
/// The amount under each of the chest screen's pictures.
constexpr float kChestAmountWidth = 200, kChestAmountHeight = 64;
using namespace Theme::Metrics;
using Theme::Palette;

constexpr const char* kScreen = "SeasonPass";
// The screen's header stands under the currency bar's room; the tiers fill the rest.
constexpr float kTopRoom = 60;
// Measured from kTopRoom: the header spans 60 to 620 below the screen's top, and the tier window
// starts at 620.
constexpr float kHeaderHeight = 560;
// Half of this, 520, has to hold a card's outer edge at 495 and a chest bubble's at 515, both
// measured from the centre and without their rims; the tier window clips what goes beyond.
constexpr float kColumnWidth = 1040;
constexpr float kRowHeight = 300;
constexpr float kCardWidth = 380, kCardHeight = 250;
constexpr float kDiamond = 150;
constexpr float kTrackWidth = 26;
constexpr float kChestBubble = 420;
constexpr int kGiftSlots = 12;

// Both anchors are the same point, so `size` is the true size and does not follow the parent's;
// `position` is the offset from that point.
UIRect& Place(Node& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position = Vec2(0)) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Stretches over the parent less `insets`; negative insets let the text reach past a small parent
// such as an icon.
Text& TextIn(Node& parent, std::string name, TextStyle style, std::string refName, Vec4 insets = Vec4(0)) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.Stretch(insets);
    auto& text = rect.node().Add<Text>();
    Theme::Apply(text, style);
    text.refName = std::move(refName);
    return text;
}

Theme::IconImage& IconIn(Node& parent, std::string name, std::string icon, Vec2 size, Vec2 position = Vec2(0)) {
    UIRect& rect = Place(parent, std::move(name), {0.5f, 0.5f}, size, position);
    auto& image = rect.node().Add<Theme::IconImage>();
    image.SetIcon(std::move(icon));
    return image;
}

/// One track's reward card of a row: the icon (tappable, for a chest's contents), its amount, the claim button and
/// the claimed mark; the gold card also carries the lock.
struct Card {
    // Borrowed pointers: the components belong to the row's nodes, and the card just carries them
    // to BuildSeasonPassItem, which puts them in the item's handles.
    Theme::IconImage* icon;
    Text* text;
    Button* claim;
    Image* claimed;
    Node* lock = nullptr;
};

Card MakeCard(Node& row, const std::string& owner, bool gold, float x) {
    UIRect& rect = Place(row, gold ? "Gold" : "Free", {0.5f, 0.5f}, {kCardWidth, kCardHeight}, {x, 0});
    // Negative insets make the rim kRim larger than the face on every side, and its radius grows
    // by the same amount so the border keeps an even width round the corners.
    Theme::RoundedLayer(rect.node(), "Rim", kBodyRadius + kRim, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(rect.node(), "Face", kBodyRadius, gold ? Palette::kAmberLight : Palette::kCream,
                         gold ? Palette::kAmber : Palette::kCreamShade);
    const char* side = gold ? "gold" : "free";
    Card card{};
    card.icon = &IconIn(rect.node(), "Icon", "coin", {140, 140}, {-85, 25});
    // Each card's icon gets a button, chest or not; ShowChestDetails ignores taps on other tiers.
    // Init looks for the button on the icon's own node, so it must stay there.
    card.icon->node().Add<Button>().refName = fmt::format("{}/{}RewardIcon", owner, side);
    card.icon->node().Add<Shine>().SetEnabled(false);
    card.text = &TextIn(card.icon->node(), "Amount", TextStyle::Counter, fmt::format("{}/{}RewardText", owner, side),
                        {-60, -40, -60, 60});
    Button& claim = Theme::MakeButton(rect.node(), "SeasonPass.Claim", ButtonStyle::Primary,
                                      fmt::format("{}/{}RewardButton", owner, side));
    Theme::SetButtonSize(claim, {180, 112});
    UIRect& claimRect = *claim.node().Get<UIRect>();
    // Anchored to the card's centre, the 180 by 112 button ends 180 to the right of it and 111
    // below, just inside the card's half size of 190 by 125.
    claimRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    claimRect.SetAnchoredPosition({90, -55});
    card.claim = &claim;
    // The mark, and the lock made below, overlap the button's place. That works because SetUI
    // shows either the button or the mark, and on the gold card neither while the pass is missing
    // and the lock is up.
    card.claimed = &IconIn(rect.node(), "Claimed", "check", {110, 110}, {110, -60});
    card.claimed->refName = fmt::format("{}/{}RewardClaimedIcon", owner, side);
    if (gold) {
        Theme::IconImage& lock = IconIn(rect.node(), "Locked", "lock", {110, 110}, {110, -60});
        card.lock = &lock.node();
    }
    return card;
}

/// A bubble that shows what a chest holds, beside the card it belongs to.
Node& ChestBubble(Node& row, const std::string& name, float x, std::array<Handle<Node>*, 3> chests, int tier,
                  const SeasonPassData& data, bool gold) {
    UIRect& rect = Place(row, name, {0.5f, 0.5f}, {kChestBubble, kRowHeight - 20}, {x, 0});
    Theme::RoundedLayer(rect.node(), "Rim", kBodyRadius + kRim, Palette::kInk, Vec4(-kRim));
    Theme::RoundedLayer(rect.node(), "Face", kBodyRadius, Palette::kPanelDeep);
    const auto& track = gold ? data.seasonPassRewardsGold : data.seasonPassRewardsFree;
    const char* kinds[3] = {"Common", "Epic", "Legendary"};
    // All three contents are made and filled from this tier's chest, so each handle passed in is
    // set; ShowChestDetails then shows the one that goes with the tier.
    for (int k = 0; k < 3; ++k) {
        UIRect& content = UIRect::Create(rect.node(), kinds[k]);
        content.Stretch({20, 20, 20, 20});
        auto& group = content.node().Add<HorizontalLayoutGroup>();
        group.spacing = 10;
        group.childAlignment = TextAnchor::MiddleCenter;
        group.controlChildWidth = group.controlChildHeight = false;
        // A track too short to hold the tier leaves the bubble empty instead of being read past
        // its end.
        if (tier < int(track.size()))
            for (const auto& reward : track[size_t(tier)].chestRewards) {
                UIRect& slot = UIRect::Create(content.node(), "Content");
                slot.SetSizeDelta({90, 150});
                auto& icon = IconIn(slot.node(), "Icon", RewardIcons::NameOf(reward.rewardIcon), {90, 90}, {0, 20});
                Text& amount = TextIn(slot.node(), "Amount", TextStyle::Label, {}, {0, 0, 0, 100});
                // Lives take the M form even when untimed, as in LookOf: a value of 30 reads
                // "30M", while an untimed hammer of 2 reads "x2".
                amount.SetText(reward.isTimed || reward.rewardType == RewardType::Lives
                                   ? fmt::format("{}M", reward.rewardValue)
                                   : fmt::format("x{}", reward.rewardValue));
                (void)icon;
            }
        content.node().SetActive(false);
        *chests[size_t(k)] = &content.node();
    }
    rect.node().SetActive(false);
    return rect.node();
}
}  // namespace

// Makes the row with its handles but does not bind it: seasonPassData is still null and tierNumber
// -1. Set the data before calling Init, or ResetUI skips the rewards and the icons keep their
// first pictures.
SeasonPassItem& BuildSeasonPassItem(Node& container, int tier) {
    const std::string owner = fmt::format("SeasonPassItem[{}]", tier);
    UIRect& rect = UIRect::Create(container, fmt::format("Tier{}", tier));
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, kRowHeight});
    // Rows are placed by number, not by a layout group: tier 2 has its top at -600. The
    // container's height has to match, at kRowHeight times the tier count.
    rect.SetAnchoredPosition({0, -kRowHeight * float(tier)});
    auto& item = rect.node().Add<SeasonPassItem>();
    const SeasonPassData& data = SeasonPassData::Shipped();

    // The highlight of the tier being worked towards, behind everything.
    Image& active =
        Theme::RoundedLayer(rect.node(), "Active", kBodyRadius, Theme::Hex(0xFFFFFF, 0.18f), {10, 10, 10, 10});
    active.type = Image::Type::Sliced;
    item.isActiveBG = &active;

    // The track: a groove above and below the diamond, filled once the tier is reached.
    for (int half = 0; half < 2; ++half) {
        // Each half is 150 high with its centre 75 from the middle, so the two meet behind the
        // diamond and join the grooves of the rows above and below without a gap.
        UIRect& groove = Place(rect.node(), half ? "Lower" : "Upper", {0.5f, 0.5f}, {kTrackWidth, kRowHeight * 0.5f},
                               {0, half ? -kRowHeight * 0.25f : kRowHeight * 0.25f});
        Theme::RoundedLayer(groove.node(), "Groove", kTrackWidth * 0.5f, Palette::kGroove);
        Image& fill = Theme::RoundedLayer(groove.node(), "Fill", kTrackWidth * 0.5f, Palette::kGold, {4, 0, 4, 0});
        fill.fillMethod = Image::FillMethod::Vertical;
        fill.fillOrigin = 1;  // from the top, as the season runs downwards
        // Unreached rows rely on this zero, since SetUI returns before it touches their bars.
        fill.SetFillAmount(0);
        (half ? item.lowerBarFill : item.upperBarFill) = &fill;
    }
    UIRect& diamond = Place(rect.node(), "Diamond", {0.5f, 0.5f}, {kDiamond, kDiamond});
    Theme::RoundedLayer(diamond.node(), "Rim", kDiamond * 0.5f, Palette::kInk);
    Theme::GradientLayer(diamond.node(), "Face", kDiamond * 0.5f - kRim, Palette::kViolet, Palette::kVioletShade,
                         Vec4(kRim));
    Theme::IconImage& mark = IconIn(diamond.node(), "Mark", "lock", {70, 70}, {0, 22});
    item.connectingDiamond = &mark;
    item.tierText = &TextIn(diamond.node(), "Tier", TextStyle::Counter, owner + "/tierText", {10, 8, 10, 80});

    // 190 + 75 + 40 = 305: half a card, half the diamond and a gap of 40 between them.
    const float cardX = kCardWidth * 0.5f + kDiamond * 0.5f + 40;
    Card free = MakeCard(rect.node(), owner, false, -cardX);
    Card gold = MakeCard(rect.node(), owner, true, cardX);
    item.freeRewardIcon = free.icon;
    item.freeRewardText = free.text;
    item.freeRewardButton = free.claim;
    item.freeRewardClaimedIcon = free.claimed;
    item.goldRewardIcon = gold.icon;
    item.goldRewardText = gold.text;
    item.goldRewardButton = gold.claim;
    item.goldRewardClaimedIcon = gold.claimed;
    item.goldRewardLockedIcon = gold.lock;

    if (tier == SeasonPassItem::kCommonChestTier || tier == SeasonPassItem::kEpicChestTier ||
        tier == SeasonPassItem::kLegendaryChestTier) {
        // Each bubble lies over the opposite card, the free one at +305 and the gold one at -305,
        // so the tapped card stays in view. They are made after the cards so as to be drawn above
        // them.
        item.chestDetailsPopup =
            &ChestBubble(rect.node(), "ChestFree", cardX, {&item.commonChest, &item.epicChest, &item.legendaryChest},
                         tier, data, false);
        item.chestDetailsPopupGold =
            &ChestBubble(rect.node(), "ChestGold", -cardX,
                         {&item.goldCommonChest, &item.goldEpicChest, &item.goldLegendaryChest}, tier, data, true);
    }
    return item;
}

namespace {
/// The header: the title, the time left, the tier reached and the keys towards the next.
void BuildHeader(Node& column, SeasonPassViewRefs& refs) {
    Theme::Box header(column, kScreen);
    Theme::Box title = header.Row(kRowSpacing);
    title.Icon("star", Size::Large);
    title.Text(TextStyle::Title, "SeasonPass.Title");
    Theme::Box timer = header.Row(12);
    timer.Icon("clock", Size::Small);
    refs.timerTxt = timer.Text(TextStyle::Heading, {}, "timerTxt");

    Theme::Box keys = header.Card().Row(kRowSpacing);
    Theme::Box tier = Theme::Box::Column(keys.node(), kScreen, 4);
    tier.Text(TextStyle::Label, "SeasonPass.Tier");
    refs.seasonPassTiersTxt = tier.Text(TextStyle::Title, {}, "seasonPassTiersTxt");
    keys.Icon("key", Size::Medium);
    // Label and fill come from the same bar, but the view gets them as two refs and has to keep
    // them in step.
    Theme::ProgressBar* bar = keys.Progress("keysCollectedText");
    refs.keysCollectedText = bar->label;
    refs.progressBarFill = bar->fill;
    refs.progressBarFill->type = Image::Type::Sliced;
    refs.infoBtn = keys.IconButton("gift", ButtonStyle::Round, "infoBtn");

    Theme::Box tracks = header.Row(kDiamond + 80);
    // The tracks' names head narrow columns: on one line, shrunk if need be, since a word in Japanese would otherwise
    // break between any two of its letters.
    tracks.Text(TextStyle::Heading, "SeasonPass.Free")->SetWrap(false);
    refs.activateGoldPassBtn = tracks.Button("SeasonPass.GetGold", ButtonStyle::Booster, "activateGoldPassBtn");
    Theme::SetButtonSize(*refs.activateGoldPassBtn, {380, 130});
    tracks.Text(TextStyle::Heading, "SeasonPass.Gold")->SetWrap(false);
}

/// A panel over the screen: a popup of its own, hidden until its button opens it.
Theme::PopupLayout Overlay(Node& root, const char* name, const char* title) {
    Node& host = root.AddChild(name);
    host.Add<UIRect>();
    auto popup = Theme::Popup(host, title);
    // Set again because Popup works on the same host: whatever it does to the name, the panel ends
    // up as `name`. The panel is not hidden here; callers do that once they have filled it.
    host.SetName(name);
    return popup;
}
}  // namespace

SeasonPassView& BuildSeasonPassLayout(Node& root) {
    root.SetName(kScreen);
    auto* rootRect = root.Get<UIRect>();
    if (!rootRect) rootRect = &root.Add<UIRect>();
    rootRect->Stretch();
    auto& refs = root.Add<SeasonPassViewRefs>();
    refs.seasonPassData = &SeasonPassData::Shipped();
    // Rows are made when the view calls this with the container and a tier number; none exist when
    // the layout is finished.
    refs.seasonPassItemPrefab = [](Node& container, int tier) -> SeasonPassItem& {
        return BuildSeasonPassItem(container, tier);
    };
    Theme::GradientLayer(root, "Backdrop", 0, Palette::kBackdropTop, Palette::kBackdropBottom).raycastTarget = true;

    UIRect& head = UIRect::Create(root, "Header");
    head.SetAnchors({0.5f, 1}, {0.5f, 1});
    head.SetPivot({0.5f, 1});
    head.SetSizeDelta({kColumnWidth, kHeaderHeight});
    head.SetAnchoredPosition({0, -kTopRoom});
    auto& group = head.node().Add<VerticalLayoutGroup>();
    group.spacing = 18;
    group.childAlignment = TextAnchor::UpperCenter;
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = true;
    group.childForceExpandHeight = false;
    BuildHeader(head.node(), refs);

    // The tiers, seen through a window under the header.
    UIRect& view = UIRect::Create(root, "Tiers");
    view.SetAnchors({0.5f, 0}, {0.5f, 1});
    view.SetPivot({0.5f, 1});
    // The height is the parent's less 650: on a root 1920 high the window is 1270, from 620 down
    // to 1890, which leaves 30 at the bottom.
    view.SetSizeDelta({kColumnWidth, -(kTopRoom + kHeaderHeight + 30)});
    view.SetAnchoredPosition({0, -(kTopRoom + kHeaderHeight)});
    view.node().Add<RectMask>();
    Theme::RoundedLayer(view.node(), "Back", kBodyRadius, Theme::Hex(0x1B1447, 0.35f)).raycastTarget = true;
    auto& scroll = view.node().Add<ScrollRect>();
    scroll.horizontal = false;
    // Keeps at least one row's height even with no tiers; 30 tiers make a content 9000 high.
    const int tiers = std::max(refs.seasonPassData->TierCount(), 1);
    UIRect& content = UIRect::Create(view.node(), "Container");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, kRowHeight * float(tiers)});
    scroll.content = &content;
    refs.container = &content;

    Theme::Box corner(root, kScreen);
    refs.closeBtn = corner.IconButton("close", ButtonStyle::Close, "closeBtn");
    UIRect& close = *refs.closeBtn->node().Get<UIRect>();
    close.SetAnchors({1, 1}, {1, 1});
    // With the anchor in the corner, half the button's size is added to reach its centre, so its
    // edges end 40 from the side and kTopRoom from the top.
    close.SetAnchoredPosition({-40 - kCloseButton * 0.5f, -kTopRoom - kCloseButton * 0.5f});

    // The info panel: how keys and tiers work.
    auto info = Overlay(root, "InfoPanel", "SeasonPass.InfoTitle");
    info.body.Icon("key", Size::Hero);
    info.body.Text(TextStyle::Body, "SeasonPass.InfoKeys");
    info.body.Text(TextStyle::Body, "SeasonPass.InfoMonth");
    refs.activateGoldPassBtnTwo =
        info.body.Button("SeasonPass.GetGold", ButtonStyle::Booster, "activateGoldPassBtnTwo");
    refs.closeInfoPanelBtn = info.CloseButton("closeInfoPanelBtn");
    refs.infoPanel = info.root;
    info.root->SetActive(false);

    // The gold-pass panel: what the gold track gives, and the way to the shop that sells it.
    auto goldPanel = Overlay(root, "GoldPassPanel", "SeasonPass.GoldTitle");
    goldPanel.body.Icon("trophy", Size::Hero);
    goldPanel.body.Text(TextStyle::Body, "SeasonPass.GoldPerks");
    Theme::Box timer = goldPanel.body.Row(12);
    timer.Icon("clock", Size::Small);
    refs.activatePanelTimerTxt = timer.Text(TextStyle::Heading, {}, "activatePanelTimerTxt");
    refs.buyGoldPassBtn = goldPanel.body.Button("SeasonPass.GetGold", ButtonStyle::Primary, "buyGoldPassBtn");
    refs.closeGoldPassPanelBtn = goldPanel.CloseButton("closeGoldPassPanelBtn");
    refs.goldPassPanel = goldPanel.root;
    goldPanel.root->SetActive(false);

    // The chest screen: a chest's contents in one slot per kind.
    auto chestPanel = Overlay(root, "ChestRewardScreen", "SeasonPass.ChestTitle");
    auto& chest = chestPanel.root->Add<ChestRewardScreen>();
    chest.chestIcon = chestPanel.body.Icon("chest", Size::Hero);
    // Each kind's picture carries its amount below it, so a kind the chest does not hold takes no room in the row
    // and the row stays centred on what it shows.
    Theme::Box slots = chestPanel.body.Row(28);
    // A slot's index is the number of its reward type, so the icon and text for a type are found
    // by that number; the array's size decides how many types get a slot.
    for (size_t type = 0; type < chest.rewardIcons.size(); ++type) {
        chest.rewardIcons[type] =
            slots.Icon(RewardIcons::DefaultFor(RewardType(type)), Size::Medium, fmt::format("rewardIcons[{}]", type));
        UIRect& amount = UIRect::Create(chest.rewardIcons[type]->node(), "Amount");
        amount.SetAnchors({0.5f, 0}, {0.5f, 0});
        // Hangs the amount from the icon's lower edge, from 4 to 68 below it, outside the icon's
        // own box.
        amount.SetPivot({0.5f, 1});
        amount.SetSizeDelta({kChestAmountWidth, kChestAmountHeight});
        amount.SetAnchoredPosition({0, -4});
        Text& text = amount.node().Add<Text>();
        Theme::Apply(text, TextStyle::Label);
        text.refName = fmt::format("ChestRewardScreen/rewardTexts[{}]", type);
        chest.rewardTexts[type] = &text;
        chest.rewardIcons[type]->node().SetActive(false);
    }
    // The row does not count the amounts hanging below its icons, so their height is reserved
    // here.
    chestPanel.body.Space(kChestAmountHeight);
    refs.chestRewardScreen = chestPanel.root;
    chestPanel.root->SetActive(false);
    return root.Add<SeasonPassView>();
}

SeasonPassResetView& BuildSeasonPassResetLayout(Node& root) {
    root.SetName("SeasonPassReset");
    auto popup = Theme::Popup(root, "SeasonPass.NewSeason");
    auto& refs = root.Add<SeasonPassResetViewRefs>();
    refs.closeBtn = popup.CloseButton("closeBtn");
    popup.body.Icon("star", Size::Hero);
    refs.titleSubText = popup.body.Text(TextStyle::Heading, "SeasonPass.GiftsWaiting", "titleSubText");
    refs.descText = popup.body.Text(TextStyle::Body, "SeasonPass.GiftsDesc", "descText");
    refs.claimBtn = popup.body.Button("SeasonPass.Collect", ButtonStyle::Primary, "claimBtn");
    refs.btnText = Theme::LabelOf(*refs.claimBtn);
    return root.Add<SeasonPassResetView>();
}

SeasonPassRewardsView& BuildSeasonPassRewardsLayout(Node& root) {
    root.SetName("SeasonPassRewards");
    auto popup = Theme::Popup(root, "SeasonPass.GiftsTitle");
    auto& refs = root.Add<SeasonPassRewardsViewRefs>();
    popup.body.Icon("gift", Size::Hero);
    popup.body.Text(TextStyle::Body, "SeasonPass.GiftsDesc");
    // Two centred rows of slots: enough for every kind of gift, timed and not.
    Theme::Box grid = Theme::Box::Column(popup.body.node(), "SeasonPassRewards", 10);
    grid.node().SetName("Slots");
    refs.slotGrid = &grid.node();
    for (int row = 0; row < 2; ++row) {
        Theme::Box line = grid.Row(16);
        // With 12 slots, row 0 takes 0 to 5 and row 1 takes 6 to 11.
        for (int i = row * kGiftSlots / 2; i < (row + 1) * kGiftSlots / 2; ++i) {
            // The slot is its icon, so that a hidden slot leaves no gap in its row.
            UIRect& slot = UIRect::Create(line.node(), fmt::format("Slot{}", i));
            slot.node().Add<LayoutElement>().SetPreferredSize({130, 130});
            auto& icon = slot.node().Add<Theme::IconImage>();
            icon.SetIcon("gift");
            icon.refName = fmt::format("SeasonPassRewards/rewardIcons[{}]", i);
            Text& text = TextIn(icon.node(), "Amount", TextStyle::Counter,
                                fmt::format("SeasonPassRewards/rewardTexts[{}]", i), {-40, -40, -40, 90});
            // Both lists grow together, so one index finds a slot's icon and its amount, and
            // matches the number in their refNames.
            refs.rewardIcons.emplace_back(&icon);
            refs.rewardTexts.emplace_back(&text);
        }
    }
    // closeBtn is the Collect button itself: this popup asks for no separate close button, unlike
    // the new-season one.
    refs.closeBtn = popup.body.Button("SeasonPass.Collect", ButtonStyle::Primary, "closeBtn");
    auto& view = root.Add<SeasonPassRewardsView>();
    // LoadoutRocket is taken as the last type; one numbered after it would get no icon here. The
    // list is filled after Add, so the view cannot read it while being added.
    for (int type = 0; type <= int(RewardType::LoadoutRocket); ++type)
        view.rewardTypeIcons.push_back({RewardType(type), std::string(RewardIcons::DefaultFor(RewardType(type)))});
    return view;
}

// Stores the builders and builds nothing itself. It has to run before a view is asked for by name,
// and the names come from the Views enum, so renaming a value there renames its entry here.
void RegisterSeasonPassViews() {
    Catalogue::Register(std::string(EnumName(Views::SeasonPass)), [](Node& root) { BuildSeasonPassLayout(root); });
    Catalogue::Register(std::string(EnumName(Views::SeasonPassReset)),
                        [](Node& root) { BuildSeasonPassResetLayout(root); });
    Catalogue::Register(std::string(EnumName(Views::SeasonPassRewards)),
                        [](Node& root) { BuildSeasonPassRewardsLayout(root); });
}
