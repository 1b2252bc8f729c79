#pragma once

#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class Button;
class Text;

/// The older screens' lives counter: the lives and the time to the next one, as the refill publishes them. A tap
/// opens the lives view while a life is missing, and a notice that the lives are full otherwise.
class UserLivesUI : public Component {
public:
    /// Asks for a route of the older popups: the notice, when the lives are full.
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;

    Handle<Text> numLivesText;
    Handle<Text> replenishLifeTimeText;
    Handle<Button> openLivesShopPopupButton;

    void UpdateLivesReplenishTime(const std::string& text);
    /// Shows the count; at exactly the full count the timer reads "Full".
    void UpdateLivesNumber(int lives);
    void OpenLivesShopPopup();

    int NumLives() const { return _numLives; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int _numLives = 0;
};
