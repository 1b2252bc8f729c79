#pragma once

#include "Platform/Core/Handle.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;

/// The older screens' notice that no rewarded advert is ready (route NoInternet); its OK closes it.
class NoAdsLoadedPopup : public BasePopup {
public:
    Handle<Button> okButton;

protected:
    void RegisterMoreEvent() override;
};
