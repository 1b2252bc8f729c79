#pragma once

#include <string>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Button;

/// The daily puzzle's entry on the menu. There is no daily puzzle yet: its press does nothing.
class MainmenuDailyPuzzleButton : public Component {
public:
    /// The press, which has nothing to open.
    void OnClick() {}

    Handle<Button> btn;
    std::string AdKey;
    std::string WinKey;
};
