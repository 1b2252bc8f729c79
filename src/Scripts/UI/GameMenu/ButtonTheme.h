#pragma once

#include "Platform/Core/Fields.h"
#include "Platform/Core/Math.h"

namespace Zel::Causal::UI::Utilities {

/// The colours of a button in one state: its face and the shadow under it.
struct ButtonTheme {
    Vec4 BaseColor{1};
    Vec4 ShadowColor{1};

    NAMED_FIELDS(ButtonTheme, BaseColor, ShadowColor)
};

}  // namespace Zel::Causal::UI::Utilities
