#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Sequence.h"

class Image;

/// The picture of the reward that the shown win streak gives, as the loadout controller answers it.
class StreakIcon : public Component {
public:
    static constexpr float kSwapHalfSeconds = 0.2f;

    /// The image on this icon's own node; taken when it wakes when left unset.
    Handle<Image> icon;

    /// Shows the current reward's picture.
    void SetIcon();
    /// Shrinks the picture away, swaps it, and springs it back.
    void UpdateIcon();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Sequence _swap;
};
