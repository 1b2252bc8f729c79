#pragma once

#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;

/// The older rating popup: five stars and a button. Five stars take the player to the game's page in the store and
/// leave the popup open; fewer (or none) close it.
class RatePopup : public BasePopup {
public:
    static constexpr int kStoreStars = 5;

    /// Would start the store's review; nothing raises it.
    static inline Event<> launchInAppReviewEvent;

    Handle<Button> rateButton;
    /// The game's page in the store, opened by five stars.
    std::string storePageUrl;

    void SelectRateStar(int index);
    void Rate();

    int NumStar() const { return _numStar; }

protected:
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;

private:
    int _numStar = 0;
};
