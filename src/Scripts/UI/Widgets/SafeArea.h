#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Canvas;

namespace Widgets {

/// Fits a panel once, as it is made, into the part of the screen that the device leaves clear of notches and
/// rounded corners, by setting its anchors to that part of its canvas. A later change of the safe area is not
/// followed.
class SafeArea : public Component {
public:
    /// The canvas to fit within; the nearest one above when left empty.
    Handle<Canvas> canvas;

    /// Anchors the panel to the device's safe area within the canvas, with no offsets; nothing outside any canvas.
    void AdjustToSafeArea();

protected:
    void OnValidate() override { AdjustToSafeArea(); }
    void OnCreate() override { AdjustToSafeArea(); }
};

}  // namespace Widgets
