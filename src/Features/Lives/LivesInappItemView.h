#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

namespace Casual::Market {
struct MarketItemData;
}
class Text;

/// The market's line for an offer of infinite lives: it shows the hours the offer gives where other lines show
/// coins.
class LivesInappItemView : public Component {
public:
    /// The offer shown; its `Coins` holds hours.
    const Casual::Market::MarketItemData* ProductData = nullptr;
    /// Where the amount is written; none: nothing is.
    Handle<Text> CoinsText;

    /// Writes the offer's hours, as "24h".
    virtual void UpdateData();
};
