#pragma once

#include "Kit/Sounds/SoundType.h"
#include "Platform/Scene/Component.h"

/// Plays a sound shortly after its object is enabled: a panel that pops up with a click.
class PlaySfxOnEnable : public Component {
public:
    SoundType soundType = SoundType::ButtonClick;

protected:
    void OnEnable() override;
};
