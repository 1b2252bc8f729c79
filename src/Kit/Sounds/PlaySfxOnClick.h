#pragma once

#include "Kit/Sounds/SoundType.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/UIEvent.h"

class Button;

/// Gives the button on its object a click sound, and a medium buzz with it when asked.
class PlaySfxOnClick : public Component {
public:
    SoundType soundType = SoundType::ButtonClick;
    bool useHaptic = true;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Handle<Button> _btn;
    ListenerId _listener = 0;
};
