/*
 * Turns connection events and a repeating poll into showing or hiding the no-internet dialog. Each
 * poll stores its result in _connectionStatus, and the check event and the OK button apply that
 * stored result without polling again. The view sits on the overlay's root and switches only the
 * dialog below it, so hiding the dialog leaves the view enabled and the polling alive.
 */
#include "Kit/Connectivity/ConnectivityDialogView.h"

#include "Kit/Events/ViewEvents.h"
#include "Kit/Utility/Utility.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

using Self = ConnectivityDialogView;

void ConnectivityDialogView::OnEnable() {
    EventManager::OnCheckInternetConnectivity += {this, &Self::OnCheckForConnection};
    EventManager::OnStartConnectionUpdate += {this, &Self::StartConnectionStatusUpdate};
    EventManager::OnStopConnectionUpdate += {this, &Self::StopConnectionStatusUpdate};
    // The button is read once, at enabling, so the refs must be filled in before then; without
    // them the events still work but OK does nothing.
    if (m_Refs && m_Refs->m_OkButton)
        _okClick = m_Refs->m_OkButton->onClick.AddListener(*this, [this] { OkButtonClicked(); });
}

void ConnectivityDialogView::OnDisable() {
    EventManager::OnCheckInternetConnectivity -= {this, &Self::OnCheckForConnection};
    EventManager::OnStartConnectionUpdate -= {this, &Self::StartConnectionStatusUpdate};
    EventManager::OnStopConnectionUpdate -= {this, &Self::StopConnectionStatusUpdate};
    if (m_Refs && m_Refs->m_OkButton) m_Refs->m_OkButton->onClick.RemoveListener(_okClick);
    _okClick = 0;
}

void ConnectivityDialogView::StartConnectionStatusUpdate() { Routines::Start(*this, Poll(kFirstPollSeconds)); }

void ConnectivityDialogView::StopConnectionStatusUpdate() {
    // The routines stop before the dialog is hidden, so no later poll can bring it back.
    Routines::StopAll(*this);
    Hide();
}

Routine ConnectivityDialogView::Poll(float firstWait) {
    auto waited = RealSeconds(firstWait);
    co_await waited;
    // Stored before the check below, which reads the field and not the network.
    _connectionStatus = Utility::IsInternetAvailable();
    OnCheckForConnection();
    // Each check hands over to a fresh routine, so stopping the routines of the dialog ends the chain wherever it is.
    Routines::Start(*this, Poll(kPollSeconds));
}

bool ConnectivityDialogView::OnCheckForConnection() {
    // Before the first poll the field is still false, so a check event arriving then shows the
    // dialog.
    if (_connectionStatus)
        Hide();
    else
        ShowMessageDialogue();
    return _connectionStatus;
}

Node* ConnectivityDialogView::UIObject() const { return m_Refs ? m_Refs->m_UIObject.Get() : nullptr; }

void ConnectivityDialogView::ShowMessageDialogue() {
    Node* root = UIObject();
    // Polls repeat every half second while offline; returning here keeps them from setting up an
    // open dialog again. A root that isn't null also proves that m_Refs is set for the lines
    // below.
    if (!root || root->ActiveInHierarchy()) return;
    root->SetActive(true);
    if (m_Refs->m_ConnectingText) m_Refs->m_ConnectingText->node().SetActive(false);
    if (m_Refs->m_Dialogue) m_Refs->m_Dialogue->SetActive(true);
}

void ConnectivityDialogView::Display() {
    if (Node* root = UIObject()) root->SetActive(true);
}

void ConnectivityDialogView::Hide() {
    if (Node* root = UIObject(); root && root->ActiveInHierarchy()) root->SetActive(false);
}

void ConnectivityDialogView::OkButtonClicked() {
    Button* ok = m_Refs ? m_Refs->m_OkButton.Get() : nullptr;
    if (ok) {
        ok->SetInteractable(false);
        // The delayed call is tied to the button, whose plain pointer its callback captures.
        Tween::DelayedCall(
            *ok, kOkLockSeconds, [ok] { ok->SetInteractable(true); }, true);
    }
    OnCheckForConnection();
}
