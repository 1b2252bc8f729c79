/*
 * Connects the two buttons of the streak explanation to game events and repaints its numbered
 * steps on each Show. The step to light comes from LoadoutPrefs when the view is shown, so nothing
 * is kept between openings. Both click handlers hide this view first and then fire the event for
 * what follows.
 */
#include "Features/Loadout/StreakView.h"

#include <fmt/core.h>

#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/LoadoutPrefs.h"

void StreakView::RegisterEvents() {
    if (!_ViewRefs) _ViewRefs = Get<StreakViewRefs>();
    if (!_ViewRefs) return;
    if (_ViewRefs->PlayButton) _ViewRefs->PlayButton->onClick.AddListener(this, &StreakView::OnPlayClicked);
    if (_ViewRefs->CloseButton) _ViewRefs->CloseButton->onClick.AddListener(this, &StreakView::OnCloseClicked);
}

void StreakView::UnregisterEvents() {
    if (!_ViewRefs) return;
    if (_ViewRefs->PlayButton) _ViewRefs->PlayButton->onClick.RemoveListeners(*this);
    if (_ViewRefs->CloseButton) _ViewRefs->CloseButton->onClick.RemoveListeners(*this);
}

void StreakView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (!_ViewRefs) return;
    const int shown = LoadoutPrefs::Streak();
    int step = 0;
    for (const StreakNumberData& info : _ViewRefs->StreakInfo) {
        // Steps count from 1: with a stored streak of 3 the third entry gets ActiveColor and the
        // rest InactiveColor. A streak of 0, or one past the list, lights none.
        ++step;
        if (info.Text) info.Text->SetText(fmt::format("{}", step));
        if (info.Img) info.Img->color = step == shown ? _ViewRefs->ActiveColor : _ViewRefs->InactiveColor;
    }
}

void StreakView::OnPlayClicked() {
    // A click that arrives once the node is inactive is dropped, so the events below are not fired
    // a second time.
    if (!IsOpen()) return;
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireLoadOutPlayBtnClicked();
}

void StreakView::OnCloseClicked() {
    if (!IsOpen()) return;
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireShowViewEvent({Views::Loadout});
}
