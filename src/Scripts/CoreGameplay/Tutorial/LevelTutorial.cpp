/*
 * Runs a polling routine that plays hand swipes until a block event sets `_step` to 1, then fades
 * the lesson out and switches its node off. The event handler only changes the step; the routine
 * sees it at its next look and ends itself. Swipes and fades share one tween list, so that ending
 * or destroying the lesson stops them together.
 */
#include "Scripts/CoreGameplay/Tutorial/LevelTutorial.h"

#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Text.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

void LevelTutorial::OnCreate() {
    BaseBlock::blockCompletedEvent += {this, &LevelTutorial::OnPlayerActed};
    BaseBlock::tutorialBlockMovedEvent += {this, &LevelTutorial::OnPlayerActed};
    Routines::Start(*this, Swipe());
    if (tutorialHand) _initialTutorialHandPosition = tutorialHand->Position().z;
}

void LevelTutorial::OnDestroy() {
    BaseBlock::blockCompletedEvent -= {this, &LevelTutorial::OnPlayerActed};
    BaseBlock::tutorialBlockMovedEvent -= {this, &LevelTutorial::OnPlayerActed};
    CommonUtil::StopAllTweens(_tweens);
}

// The lesson may go on for up to 0.3 s after the player acts, until the routine looks again;
// further events change nothing.
void LevelTutorial::OnPlayerActed() {
    if (_step == 0) _step = 1;
}

Routine LevelTutorial::Swipe() {
    if (SpriteRenderer* under = ripple.Get()) {
        under->color.a = 0;
        under->node().SetActive(false);
    }
    // The first swipe comes on the fourth look, 0.9 s in, and then one every 1.2 s.
    for (int phase = 0;; phase = (phase + 1) % kPhases) {
        if (_step != 0) {
            EndTutorial();
            co_return;
        }
        if (phase == kPhases - 1) SwipeOnce();
        auto beat = Seconds(kCheckSeconds);
        co_await beat;
    }
}

// Move, fade out, jump back unseen and fade in take 0.5 + 0.2 + 0.2 = 0.9 s, inside the 1.2 s
// between swipes, so one ends before the next begins.
void LevelTutorial::SwipeOnce() {
    Node* hand = tutorialHand.Get();
    if (!hand) return;
    auto move = Tween::PositionZ(*hand, _initialTutorialHandPosition + kSwipeDistance, kSwipeSeconds);
    move.OnComplete([this] {
        FadeHand(0, kBlinkSeconds, [this] {
            if (Node* back = tutorialHand.Get()) {
                Vec3 at = back->Position();
                back->SetPosition({at.x, at.y, _initialTutorialHandPosition});
            }
            FadeHand(1, kBlinkSeconds);
        });
    });
    _tweens.push_back(move);
}

void LevelTutorial::FadeHand(float alpha, float seconds, std::function<void()> then) {
    SpriteRenderer* picture = tutorialHandRenderer.Get();
    if (!picture) return;
    auto fade = Tween::To(
        *picture, [picture] { return picture->color.a; }, [picture](float a) { picture->color.a = a; }, alpha, seconds);
    if (then) fade.OnComplete(std::move(then));
    _tweens.push_back(fade);
}

void LevelTutorial::EndTutorial() {
    // Stopped first, or a swipe's own fade would go on writing the alpha that the closing fade
    // drives.
    CommonUtil::StopAllTweens(_tweens);
    if (Text* caption = tutorialText.Get())
        _tweens.push_back(Tween::To(
            *caption, [caption] { return caption->color.a; }, [caption](float a) { caption->color.a = a; }, 0.f,
            kEndSeconds));
    FadeHand(0, kEndSeconds, [this] { node().SetActive(false); });
    // With no picture FadeHand returns without running its callback, so the node is switched off
    // here, at once.
    if (!tutorialHandRenderer) node().SetActive(false);
}
