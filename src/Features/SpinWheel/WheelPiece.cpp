/*
 * Checks a loaded wheel and reports each broken rule on the cursor of the value that breaks it,
 * changing no piece. A wrong piece count does not end the check, so the pieces are still examined
 * one by one.
 */
#include "Features/SpinWheel/WheelPiece.h"

#include <fmt/core.h>

#include <algorithm>

#include "Theme/Icons.h"

void WheelPieces::CheckLoaded(const DataCursor& root) const {
    const DataCursor list = root.Member("pieces");
    const int count = int(pieces.size());
    if (count < kMinPieces || count > kMaxPieces)
        list.Fault(fmt::format("the wheel holds {} to {} pieces, not {}", kMinPieces, kMaxPieces, count));
    for (size_t i = 0; i < pieces.size(); ++i) {
        const WheelPiece& piece = pieces[i];
        // The same index in the file's list as in the vector, so a fault points at the piece's own
        // entry.
        const DataCursor at = list.Element(i);
        if (piece.Amount <= 0) at.Member("Amount").Fault("must be above 0");
        // Zero passes, unlike for Amount and iconSize: it keeps a piece on the wheel that is never
        // picked.
        if (piece.Chance < 0) at.Member("Chance").Fault("must be 0 or more");
        if (piece.iconSize <= 0) at.Member("iconSize").Fault("must be above 0");
        switch (piece.rewardType) {
            case RewardType::Coins:
            case RewardType::Freeze:
            case RewardType::Hammer:
            case RewardType::Magnet:
            case RewardType::Lives: break;
            // A new reward kind lands here until it gets a case above; SpinWheelView::Grant must
            // be able to pay it as well.
            default: at.Member("rewardType").Fault("the wheel pays coins, boosters or lives only");
        }
        if (std::find(Theme::kIconNames.begin(), Theme::kIconNames.end(), piece.Icon) == Theme::kIconNames.end())
            at.Member("Icon").Fault("no icon has this name");
    }
}
