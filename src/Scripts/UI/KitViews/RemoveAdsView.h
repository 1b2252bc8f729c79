#pragma once

#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/UI/KitViews/RemoveAdsViewRefs.h"

/// The frame of the remove-ads offer. While it is open the game is paused, and the currency bar and the banner's
/// close button are out of the way; closing it puts them back as they were.
class RemoveAdsView : public BaseUIViewController<RemoveAdsViewRefs> {
public:
    /// Opens the offer, then hides the banner's close button and the currencies and pauses the game.
    void Show(const std::any& model) override;
    /// Closes it, then restores the banner's close button and the currencies and resumes the game.
    void Hide() override;
    /// Closes the top view, which is this one.
    void CloseView();

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    ListenerId _close = 0;
};
