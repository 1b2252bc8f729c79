#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

class ScrewServiceLocator;

/// The outline round a screw while the part it holds is selected: it grows in and out, and goes for good once the
/// screw has started to come out.
class ScrewOutline : public Component {
public:
    static constexpr float kSeconds = 0.3f;

    Handle<ScrewServiceLocator> screwServiceLocator;
    float outlineWidth = 1.6f;

    void ShowOutline();
    void HideOutline();
    bool IsOutlined() const { return _isOutlined; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnScrewStartLoosened(int instanceId);
    void TweenWidth(float from, float to);

    TweenHandle _outlineTween;
    bool _isOutlined = false;
    bool _isScrewLoosed = false;
};
