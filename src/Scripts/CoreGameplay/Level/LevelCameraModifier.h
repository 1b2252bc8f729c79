#pragma once

#include "Platform/Scene/Component.h"

/// A level's own field of view, for a board that wants framing of its own. The camera takes its view from the
/// board's measure instead, so this is kept for the level designer's reference.
class LevelCameraModifier : public Component {
public:
    float fieldOfView = 60;

    float FieldOfView() const { return fieldOfView; }
};
