#pragma once

#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class CanvasGroup;
class GameSetting;
class Image;
class UIRect;
class WendrelToggle;

/// The settings view's parts, filled in by its layout.
class SettingsViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> closeBtn, rateButton, openLanguageDropdownButton;
    Handle<WendrelToggle> turnMusicToggle, turnSoundToggle, vibrationToggle;
    /// The language list that drops down under its button, and the group that fades it.
    Handle<UIRect> chooseLanguageContainer;
    Handle<CanvasGroup> chooseLanguageContainerCanvasGroup;
    /// One button and one highlight per language, indexed like GameConstants::AvailableLanguages.
    std::vector<Handle<Button>> chooseLanguageButtons;
    std::vector<Handle<Image>> chooseLanguageButtonBackground;
    /// The stored settings; the shared ones unless a builder sets others.
    GameSetting* gameSetting = nullptr;
    /// False while the language list is open, so that a tap outside it closes the list rather than the view.
    bool isAbleToHideOnClickOutside = true;
};
