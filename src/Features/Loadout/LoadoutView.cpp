/*
 * Runs the loadout shown before a level: it fills in the title, shows the streak card as locked or
 * open, and turns button taps into events. For an open streak it draws the stored value first,
 * stores the running one and then animates the bar between them. All tweens are kept in one list,
 * so that hiding or destroying the view, or starting the bar again, can stop them together. Button
 * actions do nothing once the view's node is inactive.
 */
#include "Features/Loadout/LoadoutView.h"

#include <fmt/core.h>

#include <algorithm>

#include "Features/Loadout/StreakIcon.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/LoadoutPrefs.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/KitViews/KitText.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Scripts/Utility/Shown.h"
#include "Theme/ProgressBar.h"

namespace {

// Without a loaded game configuration the bar counts to 5.
int MaxStreak() { return Configs::GameConfigs ? Configs::GameConfigs->MaxStreakCount : 5; }
}  // namespace

void LoadoutView::InitializeTexts() {
    // The refs are looked up here if they are not set yet. RegisterEvents does no lookup, so
    // without refs by then no button is connected.
    if (!_ViewRefs) _ViewRefs = Get<LoadoutViewRefs>();
    if (!_ViewRefs) return;
    KitText::SetKey(_ViewRefs->DisabledStreakText.Get(), _ViewRefs->DisabledStreakDescription,
                    {fmt::format("{}", RemoteConfig::streakStartLevel)});
}

void LoadoutView::RegisterEvents() {
    if (!_ViewRefs) return;
    auto listen = [this](const Handle<Button>& button, void (LoadoutView::*action)()) {
        if (button) _clicks.push_back(button->onClick.AddListener(*this, [this, action] { (this->*action)(); }));
    };
    listen(_ViewRefs->PlayButton, &LoadoutView::OnPlayClicked);
    listen(_ViewRefs->CloseButton, &LoadoutView::OnCloseClicked);
    listen(_ViewRefs->InfoButton, &LoadoutView::OnInfoClicked);
}

void LoadoutView::UnregisterEvents() {
    if (!_ViewRefs) return;
    // Listeners are removed by their owner, this view, so the stored ids are not needed for it and
    // are simply cleared afterwards.
    for (const Handle<Button>* button : {&_ViewRefs->PlayButton, &_ViewRefs->CloseButton, &_ViewRefs->InfoButton})
        if (*button) (*button)->onClick.RemoveListeners(*this);
    _clicks.clear();
}

void LoadoutView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    KitText::SetKey(refs.Title.Get(), refs.TitleText, {fmt::format("{}", UserData::CurrentLevel())});
    // If nobody answers the question, the streak counts as locked.
    const bool streak = EventManager::OnGetStreakStatus.Invoke().value_or(false);
    SetShown(refs.DisabledStreakOverlay, !streak);
    SetShown(refs.DisabledStreakText, !streak);
    SetShown(refs.lockIcon, !streak);
    SetShown(refs.InfoButton, streak);
    SetShown(refs.EnabledStreakTextObj, streak);
    SetShown(refs.streakText, streak);
    SetShown(refs.streakFill, streak);
    if (streak) ShowStreakBar();
}

void LoadoutView::Hide() {
    // The shown streak is stored before the bar moves: what is left of its animation is only a picture.
    StopAnimation();
    BaseUIViewController::Hide();
}

void LoadoutView::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

// The fraction and the count are separate arguments; a streak of 2 with a maximum of 5 comes in as
// 0.4 and 2 and reads "2/5".
void LoadoutView::SetBar(float fraction, int streak) {
    if (!_ViewRefs) return;
    if (Theme::ProgressBar* bar = _ViewRefs->streakBar.Get()) bar->SetValue(fraction);
    if (Text* text = _ViewRefs->streakText.Get()) text->SetText(fmt::format("{}/{}", streak, MaxStreak()));
}

void LoadoutView::StopAnimation() {
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    // A pulse stopped halfway would leave the count enlarged, by up to 1.25, the next time it is
    // shown.
    if (_ViewRefs && _ViewRefs->streakText) _ViewRefs->streakText->node().SetLocalScale(1);
}

void LoadoutView::ShowStreakBar() {
    StopAnimation();
    const int max = MaxStreak();
    // A streak read from a damaged or edited file may lie outside the bar; it shows as the nearest end.
    const auto onBar = [max](int streak) { return std::clamp(streak, 0, std::max(0, max)); };
    const int shown = onBar(LoadoutPrefs::Streak());
    // With 2 stored, 3 running and a maximum of 5, the bar starts at 0.4 with "2/5", waits half a
    // second and fills to 0.6 in another half; the text changes to "3/5" only then. A maximum of 0
    // gives an empty bar and no division.
    SetBar(max > 0 ? float(shown) / float(max) : 0, shown);
    // The picture is asked for while the old streak is still the stored one; the completion step
    // below asks again after the new one is in place.
    if (auto* icon = _ViewRefs->streakIcon.Get()) icon->SetIcon();
    const int running = onBar(LoadoutPrefs::NewStreak());
    if (running == shown) return;
    LoadoutPrefs::SetStreak(running);
    const float from = max > 0 ? float(shown) / float(max) : 0;
    const float to = max > 0 ? float(running) / float(max) : 0;
    _tweens.push_back(Tween::Virtual(*this, from, to, kFillSeconds,
                                     [this](float value) {
                                         if (_ViewRefs && _ViewRefs->streakBar) _ViewRefs->streakBar->SetValue(value);
                                     })
                          .SetDelay(kFillDelay)
                          .OnComplete([this, running] {
                              if (!_ViewRefs) return;
                              if (Text* text = _ViewRefs->streakText.Get()) {
                                  // Two yoyo loops take the count up to 1.25 and back to 1. The
                                  // pulse joins the list so that StopAnimation reaches it too.
                                  _tweens.push_back(Tween::Scale(text->node(), kPulseScale, kPulseSeconds)
                                                        .SetEase(Ease::Linear)
                                                        .SetLoops(2, LoopType::Yoyo));
                                  text->SetText(fmt::format("{}/{}", running, MaxStreak()));
                              }
                              // Streaks 0 and 1 show the same first reward.
                              if (running != 1)
                                  if (auto* icon = _ViewRefs->streakIcon.Get()) icon->UpdateIcon();
                          }));
}

bool LoadoutView::IsOpen() const { return node().ActiveSelf(); }

void LoadoutView::OnPlayClicked() {
    // Once the view is hidden a late tap ends here, so it cannot start the level a second time.
    if (!IsOpen()) return;
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireLoadOutPlayBtnClicked();
}

void LoadoutView::OnCloseClicked() {
    if (IsOpen()) EventManager::DoFireHideViewEvent();
}

void LoadoutView::OnInfoClicked() {
    if (!IsOpen()) return;
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireShowViewEvent({Views::Streak});
}
