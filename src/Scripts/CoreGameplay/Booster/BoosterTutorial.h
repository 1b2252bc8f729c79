#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/Utility/CommonUtil.h"

class Button;
class CanvasGroup;
class Image;
class UIRect;

/// Introduces a newly unlocked booster: a claim panel over the dimmed screen; once claimed, the booster's icon flies
/// into its button, and a hand pulses over the button until the player taps it, which opens that booster's mode.
/// It runs by itself once its object is active, and never again once a claim has been stored for its booster.
class BoosterTutorial : public Component {
public:
    // Timings of the fades, the icon's flight and the hand's pulse.
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kFlightDelay = 0.4f;
    static constexpr float kFlightSeconds = 0.6f;
    static constexpr float kFlightScale = 0.4f;
    static constexpr float kBumpScale = 1.2f;
    static constexpr float kBumpSeconds = 0.2f;
    static constexpr float kPulseCheckSeconds = 0.1f;
    static constexpr float kPulseSeconds = 0.3f;
    static constexpr float kPulseScale = 1.3f;

    Handle<Button> claimButton, boosterButton;
    /// The claim panel, and the highlighted booster button.
    Handle<CanvasGroup> canvasGroup, canvasGroupBooster;
    Handle<UIRect> tutorialHand, boosterAnimatedIcon;
    Handle<Image> tutorialHandImage, blackBackground;
    GameEnum::BoosterType boosterType = GameEnum::BoosterType::FreezeTime;
    bool hasClaimed = false;

    /// The player tapped the highlighted booster: the bar opens that booster.
    static inline Event<GameEnum::BoosterType> useBoosterType;

    void Claim();
    void UseBooster();
    bool IsUsedBooster() const { return _isUsedBooster; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FlyIcon(GameEnum::BoosterType type);
    Routine PulseHand();

    bool _isUsedBooster = false;
    int _pulsePhase = 0;
    CommonUtil::TweenList _tweens;
};
