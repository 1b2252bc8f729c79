#pragma once

#include "Platform/Scene/Component.h"

/// The developer's advert test panel: each method is a button's target that asks one network for one advert,
/// past every gate of the facade. The game itself never calls them.
class AdTestScript : public Component {
public:
    void CallInterstitial();
    void CallRewarded();
    void CallBanner();
    void HideBanner();
    void CallMrec();
    void HideMrec();
    void MaxCallInterstitial();
    void MaxCallRewarded();
    void MaxCallBanner();
    void MaxHideBanner();
    void MaxCallMrec();
    void MaxHideMrec();
    /// Opened an SDK's own inspector once; there is none here.
    void CallInspector() {}
    void AdCallBack() {}
};
