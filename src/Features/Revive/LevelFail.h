#pragma once

#include <any>

#include "Features/Revive/LevelFailViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Scripts/Data/FailState.h"

/// An older fail panel, kept whole though nothing opens it: the revive view holds the fail panel the game shows. It
/// continues the level for the revive price, or replays it past the heart and streak warnings (the lives view below
/// the menu start level when no life is left, the menu from it on). While shown it also answers a refused revive
/// and the lose state's lose event by showing itself again.
class LevelFail : public BaseUIViewController<LevelFailViewRefs> {
public:
    void Show(const std::any& model) override;

    /// Continues the level for coins; opens the shop when the price cannot be paid.
    void Continue();
    /// The heart warning's replay.
    void OnLivesCloseClicked();
    /// The streak warning's replay.
    void TryReplay();
    /// Spends a life and replays, or sends a player without lives on.
    void Replay();

    int ReviveCost() const { return reviveCost; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void ShowSelf();
    void ShowStreakWarning(bool shown);

    bool hasShownStreakDialogue = false;
    FailState currentFailState = FailState::TimeEnded;
    bool isInfinityLives = false;
    bool hasStreak = false;
    int reviveCost = 0;
};
