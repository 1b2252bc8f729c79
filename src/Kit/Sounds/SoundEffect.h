#pragma once

#include <vector>

#include "Kit/Sounds/SoundType.h"
#include "Platform/Audio/AudioClip.h"

/// One row of the sounds table: the clip of a sound id and how loud and how high it plays.
struct SoundEffect {
    SoundType type = SoundType::Empty;
    ClipRef clip;
    float volume = 1;
    float pitch = 1;
};

/// A sound id with several variants, played at random or in turn.
struct MultiSoundEffect {
    SoundType type = SoundType::Empty;
    std::vector<ClipRef> clip;
};
