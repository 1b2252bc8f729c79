#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/UI/GameMenu/ButtonTheme.h"

class Button;
class Image;

namespace Zel::Causal::UI::Utilities {

/// Recolours a button's face and shadow whenever it turns usable or out of use.
class ButtonThemeController : public Component {
public:
    const ButtonTheme* NormalTheme = nullptr;
    const ButtonTheme* DisabledTheme = nullptr;
    Handle<Image> BaseImage;
    Handle<Image> ShadowImage;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Apply(const ButtonTheme* theme);

    Handle<Button> _button;
    bool _lastInteractableState = false;
};

}  // namespace Zel::Causal::UI::Utilities
