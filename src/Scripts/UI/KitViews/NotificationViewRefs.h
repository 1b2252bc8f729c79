#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Text;

/// The notice's parts, filled in by its layout.
class NotificationViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> btnClose;
    /// The layout decides what it does: ours closes the notice.
    Handle<Button> btnOk;
    Handle<Text> localizedTitle;
    Handle<Text> localizedDescription;
};
