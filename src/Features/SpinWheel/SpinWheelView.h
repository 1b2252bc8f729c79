#pragma once

#include "Features/SpinWheel/SpinWheelViewRefs.h"
#include "Features/SpinWheel/WheelPiece.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/Data/PendingGrants.h"

class UserResourcesObserver;

/// The spin wheel popup: a free spin and a spin paid by a rewarded advert, each granting the piece the wheel stops
/// on.
///
/// The piece is the player's from the moment the wheel starts turning: it is paid when the wheel stops, or at once
/// when the app is left meanwhile, and never twice. Both spin buttons are ignored while the wheel turns, so neither
/// can take over the running spin's reward; an advert that pays while a spin runs spins as soon as that one ends.
class SpinWheelView : public BaseUIViewController<SpinWheelViewRefs> {
public:
    static constexpr const char* kPlacement = "rv_spin_wheel";
    static constexpr const char* kSource = "Spin_Wheel";
    static constexpr const char* kItem = "Rewarded";
    /// Real seconds from a lives piece to the shop's lives text.
    static constexpr float kShopLivesTextDelay = 0.5f;
    /// The shop's heart target shows one heart per this many minutes.
    static constexpr int kMinutesPerShopHeart = 5;

    void Show(const std::any& model) override;
    void Hide() override;

    void FreeSpin();
    void AdvertSpin();
    void Close();
    /// Pays a won piece by its kind; kinds the wheel does not pay give nothing.
    void Grant(const WheelPiece& piece);

    /// The game's resource record; the shared holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}
    void OnDestroy() override;

private:
    /// Starts a spin whose piece is held for the player until it is paid; `advert` tells which button spun.
    void StartSpin(bool advert);
    void OnAdvert(bool success);
    UserResourcesObserver& Resources() const;

    PendingGrants::Id _pending = 0;
    bool _advertSpinWaiting = false;
    ListenerId _spin = 0, _spinAd = 0, _close = 0;
};
