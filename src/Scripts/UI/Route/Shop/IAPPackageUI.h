#pragma once

#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/IAPPackageData.h"

class Button;
class Text;

/// A row of the older shop that sells a package: coins, three boosters, perhaps the advert removal. A row that
/// removes the adverts is not offered once they are removed; it looks only when it wakes.
class IAPPackageUI : public Component {
public:
    /// A notice to show; nothing raises it.
    static inline Event<std::string, std::string> showNotificationEvent;

    // Each may be empty: the row then does not show that amount.
    Handle<Text> coinQuantityText;
    Handle<Text> addHoleQuantityText;
    Handle<Text> breakObjectQuantityText;
    Handle<Text> clearHolesQuantityText;
    Handle<Text> priceText;
    Handle<Button> buyButton;
    /// The package removes the adverts.
    bool isContainRemoveAd = false;
    /// The package this row sells.
    IAPPackageData _packageData;

    /// Shows the package's amounts, or takes the row away when it would remove adverts already removed.
    void Setup(const IAPPackageData& data);
    /// Opens the store's purchase of the package; the store's confirmation grants it.
    void Buy();
    /// The adverts were removed; the row stays until its next Setup.
    void OnAdsRemoved() {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
