#include "Kit/Market/StorePurchase.h"

#include "Kit/Market/TestStoreScreen.h"
#include "Platform/Services/Store.h"

namespace Casual::Market {

bool BuyFromStore(const Tracked& owner, const InAppProduct& product, const std::string& title,
                  std::function<void()> granted) {
    // The stand-in store draws its sheets on the game's own test screen.
    static const bool sheetsInstalled = [] {
        StoreStandIn::SetSheets(&TestStoreScreen::Shared());
        return true;
    }();
    (void)sheetsInstalled;
    return Store::Shared().Purchase(owner, {product.AndroidProductId, title, {}},
                                    [granted = std::move(granted)](PurchaseOutcome outcome) {
                                        // Other outcomes end here silently; an empty callback is
                                        // skipped, since calling it would throw.
                                        if (outcome == PurchaseOutcome::Purchased && granted) granted();
                                    });
}

}  // namespace Casual::Market
