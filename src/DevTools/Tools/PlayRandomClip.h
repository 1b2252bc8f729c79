#pragma once

#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class AudioSource;

namespace Kestrun::Tools {

/// Plays one clip of a set, chosen at random, over whatever its source plays.
class PlayRandomClip : public Component {
public:
    std::vector<ClipRef> clips;
    /// The source that plays; the one on its own object when not set.
    Handle<AudioSource> audioSource;
    bool playOnStart = true;

    /// Plays one of the clips, each equally likely, as a one-shot; nothing when there are none.
    void Play();

protected:
    void OnStart() override;
};

}  // namespace Kestrun::Tools
