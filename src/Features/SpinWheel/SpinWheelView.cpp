/*
 * Runs the popup's free and advert spins and pays what they win. Both lead to StartSpin, which
 * lets the wheel pick, holds the reward as a pending grant and sets the action that settles it
 * when the disc stops. _pending carries that grant, so OnDestroy can settle a win whose animation
 * was cut off. _advertSpinWaiting keeps one advert spin back until the running spin ends.
 */
#include "Features/SpinWheel/SpinWheelView.h"

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/Pause/LevelRetry.h"
#include "Features/SpinWheel/PickerWheel.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {
using GameEnum::AssetType;
constexpr float kSecondsPerMinute = 60;

void SetInteractable(const Handle<Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// More than one loaded scene is taken to mean that the popup lies over a level.
bool OverLevel() { return SceneManager::Count() > 1; }
}  // namespace

UserResourcesObserver& SpinWheelView::Resources() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}

void SpinWheelView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (OverLevel())
        if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    if (_ViewRefs && _ViewRefs->pickerWheel) _ViewRefs->pickerWheel->AnimateWheel();
}

void SpinWheelView::Hide() {
    BaseUIViewController::Hide();
    if (OverLevel())
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void SpinWheelView::RegisterEvents() {
    if (!_ViewRefs) return;
    if (_ViewRefs->btnSpin) _spin = _ViewRefs->btnSpin->onClick.AddListener(*this, [this] { FreeSpin(); });
    if (_ViewRefs->btnSpinRewarded)
        _spinAd = _ViewRefs->btnSpinRewarded->onClick.AddListener(*this, [this] { AdvertSpin(); });
    if (_ViewRefs->btnClose) _close = _ViewRefs->btnClose->onClick.AddListener(*this, [this] { Close(); });
}

void SpinWheelView::UnregisterEvents() {
    if (!_ViewRefs) return;
    if (_ViewRefs->btnSpin) _ViewRefs->btnSpin->onClick.RemoveListener(_spin);
    if (_ViewRefs->btnSpinRewarded) _ViewRefs->btnSpinRewarded->onClick.RemoveListener(_spinAd);
    if (_ViewRefs->btnClose) _ViewRefs->btnClose->onClick.RemoveListener(_close);
}

void SpinWheelView::OnDestroy() {
    // The view goes with its scene: a piece still held is the player's.
    if (_pending) PendingGrants::Settle(_pending);
}

void SpinWheelView::FreeSpin() {
    PickerWheel* wheel = _ViewRefs ? _ViewRefs->pickerWheel.Get() : nullptr;
    if (!wheel || wheel->IsSpinning()) return;
    SetInteractable(_ViewRefs->btnSpin, false);
    StartSpin(false);
}

void SpinWheelView::AdvertSpin() {
    PickerWheel* wheel = _ViewRefs ? _ViewRefs->pickerWheel.Get() : nullptr;
    if (!wheel || wheel->IsSpinning() || _advertSpinWaiting) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The view may be gone when the advert ends, so the callback goes through a handle and not a
    // bare pointer.
    ads->ShowRewardedAd(kPlacement, [self = Handle<SpinWheelView>(this)](bool success) {
        if (self) self->OnAdvert(success);
    });
}

void SpinWheelView::OnAdvert(bool success) {
    if (!success || !_ViewRefs || !_ViewRefs->pickerWheel) return;
    // Reached only after a watched advert, so a failed one leaves the button free for another try.
    // The wheel was at rest when the advert was asked for, but a free spin may have begun since.
    SetInteractable(_ViewRefs->btnSpinRewarded, false);
    // The advert has been watched: its spin comes, after the one that is running if need be.
    if (_ViewRefs->pickerWheel->IsSpinning())
        _advertSpinWaiting = true;
    else
        StartSpin(true);
}

void SpinWheelView::StartSpin(bool advert) {
    PickerWheel& wheel = *_ViewRefs->pickerWheel;
    wheel.Spin();
    // Spin picks before the disc moves, so PickedIndex already names the new piece. A wheel
    // without pieces gives a default piece here instead of reading past the end.
    const WheelPiece piece = wheel.wheelPieces.empty() ? WheelPiece{} : wheel.wheelPieces[wheel.PickedIndex()];
    // The grant keeps its own copy of the piece, and the advert's mark is set whether or not the
    // view still lives.
    _pending = PendingGrants::Hold([self = Handle<SpinWheelView>(this), piece, advert] {
        if (self) self->Grant(piece);
        if (advert) GlobalPrefs::SetSpinWheelUsed(true);
    });
    // Set anew for each spin, since the wheel drops its end action when a spin ends.
    wheel.SetEndAction([this, advert](const WheelPiece&) {
        SetInteractable(advert ? _ViewRefs->btnSpinRewarded : _ViewRefs->btnSpin, true);
        // _pending is emptied before settling, so OnDestroy cannot find the same grant again. Both
        // steps come before the waiting spin starts, because StartSpin stores its own grant in
        // _pending.
        const PendingGrants::Id grant = _pending;
        _pending = 0;
        PendingGrants::Settle(grant);
        if (_advertSpinWaiting) {
            // Cleared first, so the advert spin runs once. The wheel has stopped counting as
            // spinning by now and accepts the new spin.
            _advertSpinWaiting = false;
            StartSpin(true);
        }
    });
}

// Neither the wheel nor _pending is touched, so a piece picked before closing stays held.
void SpinWheelView::Close() {
    EventManager::DoFireWheelSpinClose();
    EventManager::DoFireHideViewEvent(Views::SpinWheel);
}

void SpinWheelView::Grant(const WheelPiece& piece) {
    const int amount = piece.Amount;
    const std::string source = kSource, item = kItem;
    switch (piece.rewardType) {
        case RewardType::Coins:
            CurrencyAnimator::CoinAnimation(Vec3(0));
            CurrencyAnimator::TextAnimation(amount);
            CoinLedger::Grant(float(amount));
            EventManager::DoFireAssetEarn(AssetType::Coins, amount, source, item);
            break;
        case RewardType::Freeze:
        case RewardType::Hammer:
        case RewardType::Magnet: {
            // Serves both as the booster's index and as the place in kAssets, so Freeze, Hammer
            // and Magnet must stay consecutive in RewardType: Hammer gives 1.
            const int index = int(piece.rewardType) - int(RewardType::Freeze);
            static constexpr AssetType kAssets[] = {AssetType::TimeFreeze, AssetType::Hammer, AssetType::Magnet};
            CurrencyAnimator::GenericRewardAnimation(amount, piece.Icon);
            Resources().ChangeBoosterQuantity(index, amount);
            EventManager::DoFireAssetEarn(kAssets[index], amount, source, item);
            break;
        }
        case RewardType::Lives: {
            // The amount is in minutes and the event takes seconds: 30 becomes 1800.
            EventManager::DoFirePurchasedInfiniteLivesEvent(float(amount) * kSecondsPerMinute);
            EventManager::DoFireAssetEarn(AssetType::Lives, amount, source, item);
            // Tied to the run owner and not to this view, so the text's update does not hang on
            // the popup staying open.
            Routines::After(
                LevelRetry::RunOwner(), kShopLivesTextDelay,
                [amount] { EventManager::DoFireUpdateShopLivesText(amount); }, true);
            // Over the shop the hearts fly to its own counter, one for each kMinutesPerShopHeart
            // minutes; elsewhere the amount is passed as it is.
            if (EventManager::DoFireGetTopViewEvent() == int(Views::Shop) && CurrencyAnimator::heartTargetPosShopRef)
                CurrencyAnimator::HeartAnimation(CurrencyAnimator::heartTargetPosShopRef->Position(),
                                                 amount / kMinutesPerShopHeart);
            else
                CurrencyAnimator::HeartAnimation(Vec3(0), amount);
            break;
        }
        default: break;
    }
}
