#pragma once

#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"

class Button;
class Image;
class Text;

/// One step of the streak explanation: its disc and its number.
struct StreakNumberData {
    Handle<Image> Img;
    Handle<::Text> Text;
};

/// The streak explanation's parts, filled in by its layout.
class StreakViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> CloseButton, PlayButton;
    Vec4 ActiveColor{0, 1, 0, 1};
    Vec4 InactiveColor{1, 0.92156863f, 0.015686275f, 1};
    std::vector<StreakNumberData> StreakInfo;
};
