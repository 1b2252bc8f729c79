#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/UIEvent.h"

class Button;
class Text;

namespace Casual::Market {

/// An offer on a shop screen: its buy button and its price. While the item is enabled, a press of the buy button
/// runs BuyItem.
class BaseInAppItemView : public Component {
public:
    /// The screen shows the item: it prepares itself, then fills its texts.
    virtual void OnItemShown() {
        PreInitialize();
        Initialize();
    }
    /// Gets ready before its texts are filled.
    virtual void PreInitialize() = 0;
    virtual void Initialize() = 0;
    /// The buy button was pressed; the plain item only answers with a light tap.
    virtual void BuyItem() { PlayButtonImpact(); }
    /// A light haptic tap.
    void PlayButtonImpact();

    Handle<Button> BuyButton;
    Handle<Text> PriceText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ListenerId _buy = 0;
};

}  // namespace Casual::Market
