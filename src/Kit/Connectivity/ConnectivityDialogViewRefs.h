#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Button;
class Node;
class Text;

/// The parts of the no-internet dialog that its layout fills in.
class ConnectivityDialogViewRefs : public Component {
public:
    /// The dialog's root: the dimmed screen and the popup over it; inactive while online.
    Handle<Node> m_UIObject;
    /// The message panel.
    Handle<Node> m_Dialogue;
    Handle<Button> m_OkButton;
    /// A "connecting" label; the dialog only ever hides it.
    Handle<Text> m_ConnectingText;
};
