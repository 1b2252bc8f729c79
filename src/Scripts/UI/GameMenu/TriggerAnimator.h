#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

/// A small state animator for a button: each trigger eases the node to a pose of its own (a scale and a tint of the
/// node's graphic). Triggers are named by a hash of their names, as buttons keep them.
class TriggerAnimator : public Component {
public:
    struct Pose {
        float scale = 1;
        Vec4 tint{1};
    };

    /// Seconds to ease into a pose.
    float blendSeconds = 0.08f;
    /// The pose of each trigger; a trigger without one changes nothing.
    std::map<int, Pose> poses;

    /// The id of a trigger's name.
    static int StringToHash(std::string_view name);
    /// Eases the node into the pose of trigger `id`.
    void SetTrigger(int id);
    /// The trigger set last; 0 before any.
    int LastTrigger() const { return _last; }

protected:
    void OnDestroy() override;

private:
    int _last = 0;
    std::vector<TweenHandle> _tweens;
};
