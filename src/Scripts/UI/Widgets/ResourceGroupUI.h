#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Text;

/// The amount beside a reward's picture in a group of rewards.
class ResourceGroupUI : public Component {
public:
    Handle<Text> quantityText;

    /// Shows the amount as a plain number.
    void SetQuantity(int quantity);
};
