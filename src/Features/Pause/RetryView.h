#pragma once

#include <any>

#include "Features/Pause/RetryViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"

/// The HUD's retry: the level starts again for one life. With no life left the player goes to the lives view below
/// the menu start level, the replay waiting for a refill (PendingReplay runs it), and back to the menu from it on.
/// With lives infinite, a win streak at stake is warned about first. The level holds while it is open.
class RetryView : public BaseUIViewController<RetryViewRefs> {
public:
    void Show(const std::any& model) override;

    /// The replay button: the streak warning first when it applies, else Replay.
    void TryReplay();
    /// Spends a life and replays, or sends a player without lives on.
    void Replay();
    /// Restarts the level in place.
    void ActualReplay();
    /// Resumes the level and closes.
    void CloseView();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void ShowStreakWarning(bool shown);

    bool hasShownStreakDialogue = false;
    bool isInfinityLives = false;
    bool hasStreak = false;
};
