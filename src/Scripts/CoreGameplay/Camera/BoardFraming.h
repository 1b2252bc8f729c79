#pragma once

#include "Platform/Core/Math.h"

/// Where a camera that looks down on the board at a fixed tilt must stand so that the board fills the part of the
/// screen left between the interface at the top (the timer) and at the bottom (the booster bar).
struct BoardFraming {
    /// The board's world box: x from `left` to `right`, z from `bottom` to `top`, y from `low` to `high`.
    float left = -4, right = 4, bottom = -5, top = 5, low = 0, high = 1.5f;
    /// Vertical field of view in degrees, and the screen's width over its height.
    float fieldOfView = 50;
    float aspect = 9.f / 16.f;
    /// Degrees the camera looks down from the horizontal (90 is straight down).
    float pitch = 76;
    /// The part of the screen the board may fill, in viewport terms (0 to 1, y up).
    float viewLeft = 0.04f, viewRight = 0.96f, viewBottom = 0.16f, viewTop = 0.86f;

    /// The camera's rotation: pitched down, facing +z (the top of the screen).
    Quat Rotation() const;
    /// The camera's position: as close as it can be with every corner of the box inside the free part of the
    /// screen, and the box centred in it.
    Vec3 Position() const;
    /// Where a world point lands on the screen from `position`, in viewport terms.
    Vec2 Project(Vec3 position, Vec3 world) const;
};
