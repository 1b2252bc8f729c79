#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Data/FailState.h"
#include "Scripts/Data/GameEnum.h"

struct UIViewDataModel;

/// Joins a block level to the older popups over it, in a scene without the kit's views: it carries across only what
/// neither side hears from the other there. The lose state's revive view becomes the revive popup, the bar's buy
/// view the booster popup; a revive, a replay and a booster bought in those popups reach the level as the kit's
/// views would send them. Anything more belongs to the popups or the level themselves.
class RouteLevelDirector : public Component {
public:
    FailState LostTo() const { return _failState; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnViewAsked(UIViewDataModel model);
    void OpenRevivePopup(FailState failState);
    void OpenBoosterPopup();
    void Revive(GameEnum::BoosterType boosterType);
    void Replay();
    void UseBooster(GameEnum::BoosterType boosterType);
    void ShowBoosterQuantity(int boosterIndex);

    FailState _failState = FailState::TimeEnded;
};
