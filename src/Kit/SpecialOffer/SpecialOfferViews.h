#pragma once

#include <any>

#include "Kit/Market/MarketItemViews.h"
#include "Kit/SpecialOffer/SpecialOffer.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Tween/TweenHandle.h"

class Image;
class UIRect;

namespace Casual::Market {

/// A bundle item that sells the special offer: bought, it pays the offer's coins and puts the next offer on sale.
class SpecialOfferInAppItemView : public BundleInAppItemView {
public:
    SpecialOfferCoinsController CoinsController;
    SpecialOfferBundlesController BundlesController;
    IOffer* listener = nullptr;
    void Grant() override;
};

/// The special offer inside the market, with the time it has left.
class SpecialBundleInAppItemView : public SpecialOfferInAppItemView {
public:
    Handle<Text> RemainingTimeText;

    void OnItemShown(IOffer* offer);
    void LoadSpecialOfferData(IOffer* offer);
    void UpdateNewOffer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountDown(double remaining);
    RoutineId timerRoutine;
    /// The countdown's step, kept for every step.
    WaitForSeconds waitOneSec{1};
};

/// A small button with the special offer's time left; nothing opens anything from it yet.
class SpecialOfferButtonView : public Component {
public:
    Handle<Button> SpeicalOfferButton;
    Handle<Text> RemainingTimeText;

    void OnShown(ITimer* timer);
    void LoadOfferTime(ITimer* timer);
    void UpdateNewOffer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountDown(double remaining);
    ITimer* listener = nullptr;
    RoutineId timerRoutine;
    /// The countdown's step, kept for every step.
    WaitForSeconds waitOneSec{1};
};

class SpecialOfferViewRefs : public BaseUIViewRefs {
public:
    Handle<Image> OverlayImage;
    Handle<UIRect> Container, OfferImage;
    Handle<Button> IAPButton, CloseButton;
    Handle<SpecialOfferInAppItemView> InAppItem;
    Handle<Text> RemainingTimeText, CashText;
    float CloseButtonShowDelay = 3;
};

/// The special offer on a popup of its own: what it gives, its time left, and the kit coins. Shown without a
/// model it shows the offer on sale.
class SpecialOfferView : public BaseUIViewController<SpecialOfferViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;
    void SetDataWithOffer(IOffer* offer);
    void UpdateNewOffer();
    void SetUpNextOffer() { UpdateNewOffer(); }
    void UpdateCurrency(double value);
    IOffer* Listener() const { return listener; }

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void OnCloseButtonClicked();
    void AnimateView();
    Routine CountDown(double remaining);

    IOffer* listener = nullptr;
    RoutineId timerRoutine;
    /// The countdown's step, kept for every step.
    WaitForSeconds waitOneSec{1};
    std::vector<TweenHandle> _tweens;
};

}  // namespace Casual::Market
