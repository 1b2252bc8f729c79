#include "Scripts/UI/GameMenu/ButtonThemeController.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"

namespace Zel::Causal::UI::Utilities {

void ButtonThemeController::OnStart() {
    _button = Get<Button>();
    // The opposite of the button's state, so that the first frame applies a theme.
    if (_button) _lastInteractableState = !_button->Interactable();
}

void ButtonThemeController::OnUpdate() {
    if (!_button || _button->Interactable() == _lastInteractableState) return;
    _lastInteractableState = _button->Interactable();
    Apply(_lastInteractableState ? NormalTheme : DisabledTheme);
}

void ButtonThemeController::Apply(const ButtonTheme* theme) {
    if (!theme) return;
    if (BaseImage) BaseImage->SetColor(theme->BaseColor);
    if (ShadowImage) ShadowImage->SetColor(theme->ShadowColor);
}

}  // namespace Zel::Causal::UI::Utilities
