/*
 * Hides the panel at creation if its level's key holds 1; otherwise the continue button stores
 * that 1, fades the panel out, switches it off and raises the event. Enabling and disabling keep a
 * count shared by the panels, which tells whether one is open.
 */
#include "Scripts/CoreGameplay/Tutorial/SpecialLevelTutorial.h"

#include "Platform/Scene/Node.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Scripts/CoreGameplay/Level/LevelTime.h"

std::string SpecialLevelTutorial::LevelKey() const {
    // The level's object is the nearest one above that carries the level's time.
    const Node* level = node().Parent();
    while (level && !level->Get<LevelTime>()) level = level->Parent();
    // A level object named "Level 7" gives "Level 7SpecialLevelTutorial"; with no level above, the
    // panel's own name is used.
    return (level ? level->Name() : node().Name()) + kKeySuffix;
}

void SpecialLevelTutorial::OnCreate() {
    if (continueButton) _continue = continueButton->onClick.AddListener(*this, [this] { Continue(); });
    if (Preferences::GetInt(LevelKey(), 0) == 1) node().SetActive(false);
}

void SpecialLevelTutorial::OnEnable() { ++_shown; }

void SpecialLevelTutorial::OnDisable() { --_shown; }

void SpecialLevelTutorial::OnDestroy() {
    if (continueButton) continueButton->onClick.RemoveListener(_continue);
    _fade.Kill();
}

void SpecialLevelTutorial::Continue() {
    // A second press during the fade is ignored, so the event is raised once.
    if (_fade.IsAlive()) return;
    // Saved before the fade, so that quitting during it still counts as dismissed.
    Preferences::SetInt(LevelKey(), 1);
    Preferences::Save();
    CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        node().SetActive(false);
        dismissedEvent.Invoke();
        return;
    }
    group->interactable = false;
    _fade = Tween::To(
        *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.f, kFadeSeconds);
    _fade.OnComplete([this] {
        node().SetActive(false);
        dismissedEvent.Invoke();
    });
}
