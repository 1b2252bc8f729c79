#pragma once

#include <array>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/RouteLooks.h"

class CanvasGroup;
class Image;
class IntVariable;
class Text;

/// The top bar over a level: its band takes the level's difficulty when the level starts, and the timer's red glow
/// flashes up and back each time the level timer warns that the time is running out.
class TopBarGameplayUI : public Component {
public:
    static constexpr int kDifficulties = 3;

    Handle<Image> background;
    /// The bar's level captions; they are written elsewhere.
    std::vector<Handle<Text>> levelTexts;
    /// The band's look for each difficulty, in the order of LevelDifficulty.
    std::array<RouteFace, kDifficulties> backgroundSprites;
    /// The player's level; the shared one when left unset.
    IntVariable* currentLevel = nullptr;
    /// The timer's red glow, and how it flashes: up over `duration` and back, with `easeType`.
    Handle<CanvasGroup> canvasGroupTimer;
    float duration = 0.4f;
    Ease easeType = Ease::InOutSine;

    /// Declared with the bar; nothing raises it.
    static inline Event<GameEnum::ScreenRoute> showPopupEvent;

    void OnLevelStarted();
    /// One flash of the timer's red glow, which ends clear.
    void OnTimerRedWarn();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<TweenHandle> _tweens;
};
