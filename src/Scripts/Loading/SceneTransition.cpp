/*
 * Lifts dark covers by tweening their alpha to 0 and then switching their node off.
 * SceneTransition does so when LevelLoader's event arrives and afterwards reports the end of the
 * transition; SimpleSceneTransition is switched on and off by the menu screen's event and can also
 * fade on request. Both subscribe in OnCreate and unsubscribe in OnDestroy. The tweens reach the
 * cover through handles tested at each step, since it can be destroyed while a fade runs.
 */
#include "Scripts/Loading/SceneTransition.h"

#include <algorithm>
#include <cctype>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/LevelEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/UI/Route/MenuScreen.h"
#include "Scripts/Utility/DataUtility.h"

namespace {

// Sets the starting alpha before the tween is made, so a delay added by the caller is spent at
// `from`: going from 1 to 0 with a delay of 0.1 s, the cover stays opaque for that 0.1 s.
TweenHandle FadeGroup(CanvasGroup& group, float from, float to, float seconds) {
    Handle<CanvasGroup> handle(&group);
    group.alpha = from;
    return Tween::To(group, std::function<float()>([handle] { return handle ? handle->alpha : 0.f; }),
                     std::function<void(float)>([handle](float alpha) {
                         if (handle) handle->alpha = alpha;
                     }),
                     to, seconds);
}

// While the loading scene leads, it announces the end of the transition itself.
bool LoadingSceneLeads() {
    const Scene* active = SceneManager::Active();
    if (!active) return false;
    std::string name = active->Name();
    // Lower case makes "Loading" and "loading" both match; the unsigned char matters because
    // tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("loading") != std::string::npos;
}

// The level's handler: the form without arguments.
constexpr void (SceneTransition::*kOnLevelPlaced)() = &SceneTransition::BlackScreenTransition;

}  // namespace

void SceneTransition::OnCreate() {
    // The typed constant picks one of the two overloads, and OnDestroy has to remove the same pair
    // that is added here.
    LevelLoader::showSceneTransitionEvent += {this, kOnLevelPlaced};
    if (canvas) _canvasSize = canvas->SizeDelta();
    _isFirstTimeEnterScene = true;
    if (DataUtility::Load<bool>(GameConstants::IS_FIRST_TIME_OPEN_APP, true))
        DataUtility::Save(GameConstants::IS_FIRST_TIME_OPEN_APP, false);
    // Only uses up _isFirstTimeEnterScene: the call returns before it touches the cover. Without
    // it, the first placed level would be swallowed instead of faded.
    BlackScreenTransition(blackScreenStartDelay, {});
}

void SceneTransition::OnDestroy() {
    LevelLoader::showSceneTransitionEvent -= {this, kOnLevelPlaced};
    CommonUtil::StopAllTweens(_tweens);
}

void SceneTransition::BlackScreenTransition(float delay, std::function<void()> onCompleted) {
    if (_isFirstTimeEnterScene) {
        _isFirstTimeEnterScene = false;
        return;
    }
    CanvasGroup* group = canvasGroup.Get();
    // With no cover nothing fades, onCompleted is not run and no end of transition is announced.
    if (!group) return;
    group->node().SetActive(true);
    FadeGroup(*group, 1, 0, fadeOutDuration).SetDelay(delay).OnComplete([this, onCompleted = std::move(onCompleted)] {
        if (CanvasGroup* cover = canvasGroup.Get()) {
            cover->alpha = 0;
            cover->node().SetActive(false);
        }
        if (onCompleted) onCompleted();
        // Comes after onCompleted, so its work is done before the listeners run. The scene active
        // at the end of the fade decides, not the one active at its start.
        if (!LoadingSceneLeads()) EventManager::DoFireLoadTransitionComplete();
    });
}

void SceneTransition::Transition() {
    UIRect* shown = container.Get();
    CanvasGroup* group = canvasGroup.Get();
    if (!shown || !group) return;
    shown->node().SetActive(true);
    _tweens.push_back(FadeGroup(*group, 1, 0, fadeOutDuration).SetDelay(startDelay).OnComplete([this] {
        if (UIRect* hidden = container.Get()) hidden->node().SetActive(false);
    }));
}

void SimpleSceneTransition::OnCreate() { MenuScreen::showMenuBlackScreenEvent += {this, &SimpleSceneTransition::Show}; }

void SimpleSceneTransition::OnDestroy() {
    MenuScreen::showMenuBlackScreenEvent -= {this, &SimpleSceneTransition::Show};
    CommonUtil::StopAllTweens(_tweens);
}

void SimpleSceneTransition::Show(bool isShow) {
    if (Image* cover = blackBackground.Get()) cover->node().SetActive(isShow);
}

void SimpleSceneTransition::BlackScreenTransition(float delay, std::function<void()> onCompleted) {
    Image* cover = blackBackground.Get();
    if (!cover) return;
    cover->color.a = 1;
    cover->node().SetActive(true);
    Handle<Image> handle(cover);
    _tweens.push_back(Tween::To(*cover, std::function<float()>([handle] { return handle ? handle->color.a : 0.f; }),
                                std::function<void(float)>([handle](float alpha) {
                                    if (handle) handle->color.a = alpha;
                                }),
                                0.f, fadeOutDuration)
                          .SetDelay(delay)
                          .OnComplete([handle, onCompleted = std::move(onCompleted)] {
                              // The cover may be gone by now; onCompleted runs either way.
                              if (handle) handle->node().SetActive(false);
                              if (onCompleted) onCompleted();
                          }));
}
