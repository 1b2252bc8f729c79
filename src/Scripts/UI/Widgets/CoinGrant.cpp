#include "Scripts/UI/Widgets/CoinGrant.h"

#include <algorithm>

#include "Scripts/Data/UserResourcesManager.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Widgets/RewardCollectingUI.h"

CoinGrant::CoinGrant(int total, int pieces) : _total(std::max(total, 0)), _pieces(std::max(pieces, 1)) {}

int CoinGrant::CreditPiece() {
    if (IsSettled()) return 0;
    // The remainder goes to the first pieces, one coin each, so that every piece is whole.
    const int piece = _total / _pieces + (_piecesCredited < _total % _pieces ? 1 : 0);
    ++_piecesCredited;
    return CreditUpTo(_piecesCredited >= _pieces ? _total - _credited : piece);
}

int CoinGrant::Settle() { return CreditUpTo(_total - _credited); }

int CoinGrant::CreditUpTo(int amount) {
    amount = std::clamp(amount, 0, _total - _credited);
    if (amount == 0) return 0;
    _credited += amount;
    Credit(amount);
    return amount;
}

void CoinGrant::Credit(int coins) {
    // A resources manager in the scene banks what the coin event carries; with none, the grant banks it itself.
    if (!UserResourcesManager::Banker()) {
        auto& resources = UserResourcesObserver::Shared();
        resources.ChangeCoin(float(coins));
        UserResourcesManager::updateCoinTextEvent.Invoke(resources.UserResources().CoinQuantity());
    }
    RewardCollectingUI::addCoinEvent.Invoke(float(coins));
}
