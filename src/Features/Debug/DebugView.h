#pragma once

#include <string>

#include "Features/Debug/DebugViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Scene/Routine.h"
#include "Platform/UI/UIEvent.h"

/// The developer's panel over a level: jump to a typed level, step to the next or previous one, win the level,
/// switch adverts off and on, add boosters and coins, and list the remote values in force. It acts only through
/// the hub's events and the player's records.
class DebugView : public BaseUIViewController<DebugViewRefs> {
public:
    static constexpr int kBoostersAdded = 99;
    static constexpr float kCoinsAdded = 10000;

    void DebugPlayLevel();
    void NextLevel();
    void PrevLevel();
    void DebugWinLevel();
    void DebugAdsButton();
    void AddBooster();
    void AddCoin();
    void CloseView();
    void OpenRCPanel();
    void CloseRCPanel();
    /// The remote values as the panel lists them, a label and its value a line.
    static std::string RemoteValuesText();

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    static constexpr float kWinDelaySeconds = 0.5f;

    Routine WinAfterClosing();
    /// The refs its layout made, found on the node before the first show too.
    DebugViewRefs* Refs();
    std::vector<std::pair<Handle<Button>, ListenerId>> _listeners;
};
