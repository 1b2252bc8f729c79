/*
 * Fills the daily quest popup from the controller's current quest and plays the claim of its
 * reward. Initialize makes the goal rows once; Show then asks for the timer text and has
 * UpdateStats refresh the rows, the reward and the claim button. While events are registered,
 * timer updates replace the text. A claim fires its event at once, and ClaimEnded swaps the reward
 * for the claimed row when the rise is over.
 */
#include "Features/DailyQuest/DailyQuestView.h"

#include <fmt/core.h>

#include "Features/DailyQuest/DailyQuestController.h"
#include "Features/DailyQuest/DailyQuestItem.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Utility/CommonUtil.h"

namespace {
void SetActive(const Handle<Node>& node, bool active) {
    if (node) node->SetActive(active);
}
}  // namespace

void DailyQuestView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_ViewRefs) return;
    // Without a template or container the popup has no goal rows, but the reward and the timer
    // still work.
    if (!_ViewRefs->dailyQuestItemPrefab || !_ViewRefs->container) return;
    const Quest& quest = DailyQuestController::GetCurrentQuest();
    const DailyQuestData* data = DailyQuestController::dailyTasksData;
    for (size_t i = 0; i < quest.goal.size(); ++i) {
        Node& row = SceneManager::Instantiate(_ViewRefs->dailyQuestItemPrefab, _ViewRefs->container.Get(),
                                              "DailyQuestItem" + std::to_string(i));
        auto* item = row.Get<DailyQuestItem>();
        if (!item) continue;
        const size_t type = size_t(quest.goal[i].questType);
        // Falls back to the star when no quests are loaded or the type lies past the end of the
        // icon list.
        item->Init(quest.goal[i], data && type < data->spQuestIcons.size() ? data->spQuestIcons[type] : "star");
        // UpdateStats pairs this list with the quest's goals by index, so rows are added in goal
        // order.
        dailyQuestItems.push_back(item);
    }
}

void DailyQuestView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (!_ViewRefs) return;
    // Asks for the time now, as the text would otherwise stay old until the next timer update.
    // With no answer it is left as it was.
    if (_ViewRefs->txtTimer)
        if (auto text = EventManager::DoFireGetTimer()) _ViewRefs->txtTimer->SetText(*text);
    UpdateStats();
}

void DailyQuestView::RegisterEvents() {
    if (!_ViewRefs) return;
    // The listener ids are kept because UnregisterEvents needs them to remove these same
    // listeners.
    if (_ViewRefs->btnClaim) _claim = _ViewRefs->btnClaim->onClick.AddListener(*this, [this] { Claim(); });
    if (_ViewRefs->btnClose) _close = _ViewRefs->btnClose->onClick.AddListener(*this, [this] { Close(); });
    EventManager::OnUpdateTimer += {this, &DailyQuestView::OnUpdateTimer};
}

void DailyQuestView::UnregisterEvents() {
    if (!_ViewRefs) return;
    if (_ViewRefs->btnClaim) _ViewRefs->btnClaim->onClick.RemoveListener(_claim);
    if (_ViewRefs->btnClose) _ViewRefs->btnClose->onClick.RemoveListener(_close);
    EventManager::OnUpdateTimer -= {this, &DailyQuestView::OnUpdateTimer};
}

// The rise calls ClaimEnded on this view when it completes, so no tween may outlive it.
void DailyQuestView::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

void DailyQuestView::OnUpdateTimer(std::string text) {
    if (_ViewRefs && _ViewRefs->txtTimer) _ViewRefs->txtTimer->SetText(std::move(text));
}

// Uses _ViewRefs without a check, so the caller must make sure it is set, as Show does.
void DailyQuestView::UpdateStats() {
    const Quest& quest = DailyQuestController::GetCurrentQuest();
    // The rows date from Initialize while the quest is read afresh, so both lengths bound the
    // loop: with 3 rows and 2 goals, only the first 2 rows are updated.
    for (size_t i = 0; i < dailyQuestItems.size() && i < quest.goal.size(); ++i)
        if (dailyQuestItems[i]) dailyQuestItems[i]->UpdateProgress(quest.goal[i]);
    if (_ViewRefs->txtRewardAmount) _ViewRefs->txtRewardAmount->SetText(fmt::format("x{}", quest.rewards.count));
    const bool canClaim = Constants::DailyQuestCanBeClaimed();
    SetGreyScale(!canClaim);
    if (_ViewRefs->btnClaim) _ViewRefs->btnClaim->SetInteractable(canClaim);
    const bool isClaimed = Constants::DailyQuestRewardClaimed();
    SetActive(_ViewRefs->normal, !isClaimed);
    SetActive(_ViewRefs->claimed, isClaimed);
}

void DailyQuestView::SetGreyScale(bool grey) {
    // Clearing the material takes the grey off again.
    for (const Handle<Image>& image : _ViewRefs->imgsGreyScale)
        if (image) image->material = grey ? _ViewRefs->matGreyScale : nullptr;
}

void DailyQuestView::Claim() {
    if (Constants::DailyQuestRewardClaimed()) return;
    // Disabled before the animation starts, so the button takes no second tap while the reward
    // rises.
    if (_ViewRefs->btnClaim) _ViewRefs->btnClaim->SetInteractable(false);
    AnalyticsManager::LogGenericEvent("button_daily_quest_claim");
    if (Node* reward = _ViewRefs->rewardObj.Get()) {
        if (auto* rect = reward->Get<UIRect>()) {
            // The tween steps hold a handle instead of the raw pointer, so a rect destroyed midway
            // is noticed and skipped.
            Handle<UIRect> target = rect;
            // Starts from wherever the reward stands and ends at (0, 200) after 0.75 seconds.
            _tweens.push_back(Tween::To(
                                  *this, [target] { return target ? target->AnchoredPosition() : Vec2(0); },
                                  [target](Vec2 at) {
                                      if (target) target->SetAnchoredPosition(at);
                                  },
                                  Vec2(0, kRewardRise), kRewardRiseSeconds)
                                  .SetUpdate(true)
                                  .OnComplete([this] { ClaimEnded(); }));
        }
        if (auto* group = reward->Get<CanvasGroup>()) {
            Handle<CanvasGroup> fading = group;
            _tweens.push_back(Tween::To(
                                  *this, [fading] { return fading ? fading->alpha : 0.f; },
                                  [fading](float a) {
                                      if (fading) fading->alpha = a;
                                  },
                                  0.f, kRewardFadeSeconds)
                                  .SetUpdate(true));
        }
    }
    // Fired here and not in ClaimEnded, so the claim does not depend on the animation running to
    // its end.
    EventManager::DoFireDailyRewardClaimed();
}

void DailyQuestView::ClaimEnded() {
    // Puts the reward back at its resting place, as the rise left it 200 higher.
    if (Node* reward = _ViewRefs->rewardObj.Get())
        if (auto* rect = reward->Get<UIRect>()) rect->SetAnchoredPosition({0, 0});
    SetActive(_ViewRefs->normal, false);
    SetActive(_ViewRefs->claimed, true);
    SetGreyScale(true);
}

void DailyQuestView::Close() { EventManager::DoFireHideViewEvent(Views::DailyQuest); }
