#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class BlockTile;
class Button;

/// A button that shows the rocket's targets and hides them again, turn by turn.
class BlockTargetButton : public Component {
public:
    /// The targets are shown.
    bool state = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    void HandleHide(BlockTile* picked);

    Handle<Button> _btn;
};
