#pragma once

#include <functional>
#include <string>

#include "Kit/Market/InAppProduct.h"
#include "Platform/Core/Handle.h"

namespace Casual::Market {

/// Buys `product` from the store, its sheet showing `title`; `granted` runs once, when the player confirms and
/// `owner` is still there. A cancel grants nothing. False while another purchase is open, so a second tap on any
/// buy button opens nothing and pays nothing.
bool BuyFromStore(const Tracked& owner, const InAppProduct& product, const std::string& title,
                  std::function<void()> granted);

}  // namespace Casual::Market
