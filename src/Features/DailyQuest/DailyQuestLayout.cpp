/*
 * Builds the daily quest popup and its goal rows in code and hands their parts to the components
 * that drive them. BuildDailyQuestLayout fills DailyQuestViewRefs, then adds the view that reads
 * it. The goal rows are not made here: the refs only receive a template, which runs
 * BuildDailyQuestItem for each row the view instantiates.
 */
#include "Features/DailyQuest/DailyQuestLayout.h"

#include <fmt/core.h>

#include <string>

#include "Features/DailyQuest/DailyQuestItem.h"
#include "Features/DailyQuest/DailyQuestView.h"
#include "Features/DailyQuest/DailyQuestViewRefs.h"
#include "Kit/UIView/Views.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIMaterial.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Box.h"
#include "Theme/Icons.h"
#include "Theme/Popup.h"
#include "Theme/ProgressBar.h"

namespace {
constexpr float kRowSpacing = 18;
constexpr float kBarWidth = 560;
constexpr float kTickSide = 84;
}  // namespace

void BuildDailyQuestItem(Node& root, int index) {
    const std::string owner = fmt::format("DailyQuestItem[{}]", index);
    // A rect the node already carries is kept, and one is added only when there is none.
    auto* rect = root.Get<UIRect>();
    if (!rect) rect = &root.Add<UIRect>();
    auto& group = root.Add<VerticalLayoutGroup>();
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = true;
    group.childForceExpandHeight = false;
    auto& item = root.Add<DailyQuestItem>();
    Theme::Box card = Theme::Box(root, owner).Card();
    Theme::Box row = card.Row(kRowSpacing);
    // The trophy and the empty text below only hold the place until DailyQuestItem::Init sets the
    // goal's own icon and text.
    item.imgIcon = row.Icon("trophy", Size::Medium, "imgIcon");
    Theme::Box column = Theme::Box::Column(row.node(), owner, 8);
    item.txtDesc = column.Text(TextStyle::Heading, {}, "txtDesc");
    Theme::ProgressBar& bar = Theme::MakeProgressBar(column.node(), kBarWidth, column.RefName("imgProgress"));
    item.imgProgress = &bar;
    // The bar brings its own label, so the row uses that as its progress text and only renames it
    // to match the row's other parts.
    item.txtProgress = bar.label;
    if (bar.label) bar.label->refName = column.RefName("txtProgress");
    UIRect& tick = UIRect::Create(row.node(), "Tick");
    tick.node().Add<LayoutElement>().SetPreferredSize(Vec2(kTickSide));
    auto& check = tick.node().Add<Theme::IconImage>();
    check.SetIcon("check");
    check.raycastTarget = false;
    // UpdateProgress switches this node on and off, so the tick has a node of its own and the rest
    // of the row stays visible.
    item.imgCompleteTick = &check;
}

DailyQuestView& BuildDailyQuestLayout(Node& root) {
    root.SetName(std::string(EnumName(Views::DailyQuest)));
    auto popup = Theme::Popup(root, "DailyQuest.Title");
    auto& refs = root.Add<DailyQuestViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    popup.body.Icon("trophy", Size::Hero);

    Theme::Box timer = popup.body.Row(14);
    timer.Icon("clock", Size::Small);
    timer.Text(TextStyle::Body, "DailyQuest.EndsIn");
    refs.txtTimer = timer.Text(TextStyle::Heading, {}, "txtTimer");

    Theme::Box goals = Theme::Box::Column(popup.body.node(), popup.body.Owner(), kRowSpacing);
    goals.node().SetName("Goals");
    refs.container = goals.node();
    // The index is the row's place among its siblings, so the names come out right only if the row
    // is already under its parent when this runs.
    refs.dailyQuestItemPrefab = [](Node& row) { BuildDailyQuestItem(row, row.SiblingIndex()); };

    // Before the claim: the reward and its button; after it, a tick and "Claimed".
    Theme::Box normal = Theme::Box::Column(popup.body.node(), popup.body.Owner(), 12);
    normal.node().SetName("normal");
    refs.normal = normal.node();
    Theme::Box reward = normal.Row(12);
    reward.node().SetName("rewardObj");
    // DailyQuestView::Claim fades the reward through this group; without it the reward would rise
    // but not fade.
    reward.node().Add<CanvasGroup>();
    refs.rewardObj = reward.node();
    // Only pictures in this list are greyed by SetGreyScale, so a further reward picture has to be
    // added here too.
    refs.imgsGreyScale.push_back(reward.Icon("chest", Size::Large, "imgReward"));
    refs.matGreyScale = UIMaterial::GreyScale();
    refs.txtRewardAmount = reward.Text(TextStyle::Reward, {}, "txtRewardAmount");
    refs.btnClaim = normal.Button("DailyQuest.Claim", ButtonStyle::Primary, "btnClaim");

    Theme::Box claimed = popup.body.Row(12);
    claimed.node().SetName("claimed");
    claimed.Icon("check", Size::Medium);
    claimed.Text(TextStyle::Heading, "DailyQuest.Claimed");
    refs.claimed = claimed.node();
    // Starts hidden; UpdateStats later shows either this row or the normal column, by whether the
    // reward was claimed.
    claimed.node().SetActive(false);
    // Added last, so that the references are all filled before the view exists.
    return root.Add<DailyQuestView>();
}

void RegisterDailyQuestView() {
    // Uses the same enum name that BuildDailyQuestLayout gives the root, so the two stay in step
    // if the view is renamed.
    Catalogue::Register(std::string(EnumName(Views::DailyQuest)), [](Node& root) { BuildDailyQuestLayout(root); });
}
