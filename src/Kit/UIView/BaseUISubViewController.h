#pragma once

#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/UI/UIEvent.h"

/// A view that lives inside another view (a panel of a pager, a tab): it tells its owner when it closes.
template <class TRefs>
class BaseUISubViewController : public BaseUIViewController<TRefs> {
public:
    /// Raised after the sub-view has closed.
    UIEvent<> OnCloseView;

    /// Unsubscribes, deactivates, then tells `OnCloseView`.
    void Hide() override {
        this->UnregisterEvents();
        this->SetState(false);
        OnCloseView.Invoke();
    }

protected:
    void InitializeTexts() override {}
    void InitializeButtons() override {}
};
