#pragma once

#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/IAPPackageData.h"

class Button;
class Text;

/// A row of the older shop that sells coins alone, bought from the store through its button.
class IAPCoinItemUI : public Component {
public:
    /// A notice to show; nothing raises it.
    static inline Event<std::string, std::string> showNotificationEvent;

    Handle<Text> coinQuantityText;
    /// Where the row shows its price; may be empty.
    Handle<Text> priceText;
    Handle<Button> buyButton;
    /// The package this row sells.
    IAPPackageData _packageData;

    /// Shows the package's coins (and its price).
    void Setup(const IAPPackageData& data);
    /// Opens the store's purchase of the package; the store's confirmation grants it.
    void Buy();

protected:
    void OnCreate() override;
};
