#pragma once

#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Core/Math.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/KitViews/BoosterViewRefs.h"

class Node;

/// Sells a booster that is out of stock, inside a level: one for coins, one for a rewarded advert, or coins for a
/// rewarded advert. A booster got here is added to the player's counts and used at once; the level is paused while
/// the view is open.
///
/// The booster bar shows the view first and then names the booster through the hub's OnShowBuyBoosterPopupEvent;
/// the view hears that only while it is shown, so a request made while it is closed changes nothing.
///
/// The coins of a purchase leave the record two seconds later, once the counter has counted down: the spend goes
/// through the coin ledger, so the can-afford test counts what is still pending, and a pause or a quit meanwhile
/// pays it at once.
class BoosterView : public BaseUIViewController<BoosterViewRefs> {
public:
    /// The share of the panel's width the booster's picture takes.
    static constexpr float kIconWidthShare = 0.35f;
    /// Real seconds from a watched advert to the shop's coin counter being told.
    static constexpr float kShopCoinTextSeconds = 0.5f;

    /// The asset a booster is reported as in the currency analytics; Coins for a value that is no booster.
    static GameEnum::AssetType GetAssetTypeFromBoosterType(GameEnum::BoosterType type);

    /// Names the booster on offer: pauses the level and writes its picture, price, name and description.
    void ShowBuyBoosterPopup(GameEnum::BoosterType type);
    /// Buys one for its price; too few coins (pending spends counted) opens the shop over the view instead.
    void GetWithCoin();
    /// Shows a rewarded advert for one booster; without one ready, a notice says so.
    void GetWithAds();
    /// Shows a rewarded advert for coins; the view stays open.
    void GetCoinsWithAds();
    /// Lets the level run on and closes the view.
    void HideView();
    /// The hammer or magnet was applied: pays a booster bought on credit, which this view never sells.
    void OnConfirmedBreakObject();
    void OnConfirmedVacumn(GameEnum::GameFaction faction, Vec3 point, Node* ignore);

    GameEnum::BoosterType OfferedBooster() const {
        return _ViewRefs ? _ViewRefs->_boosterType : GameEnum::BoosterType{};
    }
    /// The price of the booster on offer.
    int Price() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void PayOnCredit();
    bool IsOpen() const;

    ListenerId _close = 0, _buy = 0, _ads = 0, _coins = 0;
};
