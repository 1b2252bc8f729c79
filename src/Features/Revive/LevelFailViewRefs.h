#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"
#include "Scripts/Data/GameEnum.h"

class Button;
class Node;
class Text;
class UserResourcesObserver;

/// The older fail panel's parts, filled in by its layout.
class LevelFailViewRefs : public BaseUIViewRefs {
public:
    /// Continue for coins; replay past the heart warning; replay past the streak warning.
    Handle<Button> btnContinue, btnCloseLiveInfo, btnCloseStreak;
    Handle<Text> txtFailContinue;
    Handle<Node> giveUpHeartInfo, giveUpStreakInfo;
    /// The store the price is read from; the game's one holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;
    /// What a revive after the time ran out gives along.
    GameEnum::BoosterType _currentBoosterOnRevive = GameEnum::BoosterType::FreezeTime;
};
