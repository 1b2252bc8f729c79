#pragma once

#include "Kit/Sounds/SoundType.h"
#include "Platform/Scene/Component.h"

/// A sound that an editor-wired event plays.
class PlaySfx : public Component {
public:
    SoundType soundType = SoundType::Empty;

    /// Plays soundType as SoundsController::PlaySound does.
    void PlaySound();
};
