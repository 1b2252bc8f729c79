#pragma once

#include "Kit/Connectivity/ConnectivityDialogViewRefs.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/UI/UIEvent.h"

/// The persistent overlay that blocks play while the device is offline: once polling starts it checks reachability
/// every half second (the first time after 3 s, in real time) and shows its no-internet dialog whenever a check finds
/// no network, hiding it again at the first check that finds one. Nothing else closes it.
class ConnectivityDialogView : public Component {
public:
    static constexpr float kFirstPollSeconds = 3;
    static constexpr float kPollSeconds = 0.5f;
    /// How long the OK button stays locked after a press, in real time.
    static constexpr float kOkLockSeconds = 1.5f;

    Handle<ConnectivityDialogViewRefs> m_Refs;

    /// The last polled connectivity; false until the first poll.
    bool ConnectionStatus() const { return _connectionStatus; }

    /// Starts polling, the first check 3 s from now.
    void StartConnectionStatusUpdate();
    /// Stops polling and hides the dialog.
    void StopConnectionStatusUpdate();
    /// Hides the dialog when the last poll found a network, shows it otherwise; answers that poll.
    bool OnCheckForConnection();
    /// Shows the dialog with its message panel, unless it is already showing.
    void ShowMessageDialogue();
    void Display();
    void Hide();
    /// Locks the OK button for a moment and applies the last poll: it does not poll itself.
    void OkButtonClicked();
    static void PauseGameOnDisconnect() {}
    void PlayButtonImpact() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Poll(float firstWait);
    Node* UIObject() const;

    bool _connectionStatus = false;
    ListenerId _okClick = 0;
};
