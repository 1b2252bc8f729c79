#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/Utility/CommonUtil.h"

class Node;
class SpriteRenderer;
class Text;

/// The first level's lesson: a hand swipes across the board, again and again, until the player moves a block (or a
/// block has left), and then fades away. It stands in the level's template, runs on every load of that level and is
/// remembered nowhere.
class LevelTutorial : public Component {
public:
    /// How often the routine looks whether the player has acted, and the beat of the swipes: every fourth look.
    static constexpr float kCheckSeconds = 0.3f;
    static constexpr int kPhases = 4;
    /// How far the hand travels along the board's z (up the screen), and in what time.
    static constexpr float kSwipeDistance = 12;
    static constexpr float kSwipeSeconds = 0.5f;
    /// The hand's fade out at the end of a swipe and back in at its start.
    static constexpr float kBlinkSeconds = 0.2f;
    /// The fade of the hand and the caption once the player has acted.
    static constexpr float kEndSeconds = 0.3f;

    /// The hand that swipes, its picture, a ripple under it (kept hidden), and the caption.
    Handle<Node> tutorialHand;
    Handle<SpriteRenderer> ripple;
    Handle<SpriteRenderer> tutorialHandRenderer;
    Handle<Text> tutorialText;

    /// For the gestures to be switched off while a lesson needs the screen; no lesson does yet.
    static inline Event<bool> enableSwipingEvent;
    static inline Event<bool> enablePinchingEvent;

    /// 0 while the hand swipes, 1 once the player has acted.
    int Step() const { return _step; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine Swipe();
    void SwipeOnce();
    void OnPlayerActed();
    void EndTutorial();
    void FadeHand(float alpha, float seconds, std::function<void()> then = {});

    int _step = 0;
    float _initialTutorialHandPosition = 0;
    CommonUtil::TweenList _tweens;
};
