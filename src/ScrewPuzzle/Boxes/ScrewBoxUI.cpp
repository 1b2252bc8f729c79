/*
 * Makes the unlock button on a canvas beside the box, sizes it from the box camera and places it
 * over the box. The camera arrives by event; until then ShowButton can show the button but not
 * place it. The canvas is the box's sibling, so this component has to show, hide and destroy it
 * along with itself. Unlocking slides the button up and announces the box by instance id.
 */
#include "ScrewPuzzle/Boxes/ScrewBoxUI.h"

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Cameras/ScrewBoxCameraManager.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/LevelBoosterObserver.h"

namespace {
/// The size of the canvas that draws `node`, in canvas units, from the window itself: right from the first frame,
/// before any layout has sized the canvas's rectangle.
Vec2 CanvasSizeOf(const Node& node) {
    const Canvas* canvas = Canvas::Of(node);
    // Without a canvas or with a scale factor of zero there is nothing to divide by, so the shared
    // canvas size stands in.
    if (!canvas || canvas->ScaleFactor() <= 0) return GamePersistentVariable::canvasSize;
    return canvas->PixelRect().Size() / canvas->ScaleFactor();
}
}  // namespace

void ScrewBoxUI::OnCreate() {
    ScrewBoxCameraManager::setCameraEvent += {this, &ScrewBoxUI::OnCameraSet};
    if (buttonCanvasPrefab && !_buttonCanvas) {
        Node& canvas = SceneManager::Instantiate(buttonCanvasPrefab, node().Parent(), "ScrewBoxButton");
        _buttonCanvas = &canvas;
        if (canvas.ChildCount() > 0) {
            unlockByAdsButtonRT = canvas.Child(0).Get<UIRect>();
            unlockByAdsButton = canvas.Child(0).Get<Button>();
        }
        // As a sibling the canvas does not follow the box's active state; it is matched once here,
        // then by OnEnable and OnDisable.
        canvas.SetActive(node().ActiveInHierarchy());
    }
    if (UIRect* rect = unlockByAdsButtonRT.Get()) rect->node().SetActive(false);
    if (Button* button = unlockByAdsButton.Get())
        button->onClick.AddListener(this, &ScrewBoxUI::ClickButtonUnlockByAds);
    SetupUI();
}

void ScrewBoxUI::OnEnable() {
    if (Node* canvas = _buttonCanvas.Get()) canvas->SetActive(true);
}

void ScrewBoxUI::OnDisable() {
    if (Node* canvas = _buttonCanvas.Get()) canvas->SetActive(false);
}

void ScrewBoxUI::OnDestroy() {
    ScrewBoxCameraManager::setCameraEvent -= {this, &ScrewBoxUI::OnCameraSet};
    CommonUtil::StopAllTweens(_tweens);
    if (Node* canvas = _buttonCanvas.Get()) Destroy(*canvas);
}

void ScrewBoxUI::OnCameraSet(Camera* camera) {
    // Kept before the checks below, so the button can still be placed later even when it cannot be
    // sized now.
    _screwBoxCamera = camera;
    const MeshRenderer* body = screwBoxSpriteRenderer.Get();
    UIRect* rect = unlockByAdsButtonRT.Get();
    if (!camera || !body || !rect) return;
    const Vec2 world = CommonUtil::GetScreenSizeWorld(camera->orthographicSize,
                                                      CommonUtil::ColumnAspect(camera->Aspect(), camera->viewport.w));
    const Vec3 extents = body->WorldBounds().extents;
    if (world.x <= 0 || extents.x <= 0) return;
    // The box's share of the visible width, carried over to the canvas. With extents.x 1, world.x
    // 10 and a canvas 1000 units wide: 2 / 10 * 1.08 * 1000 = 216.
    const float width = 2 * extents.x / world.x * kWidthOverBox * CanvasSizeOf(rect->node()).x;
    // The button covers the box, so it keeps the box's shape.
    rect->SetSizeDelta({width, width * extents.y / extents.x});
}

void ScrewBoxUI::ShowButton() {
    UIRect* rect = unlockByAdsButtonRT.Get();
    if (!rect) return;
    rect->node().SetActive(true);
    rect->node().SetLocalScale(1);
    SetUnlockByAdsButtonPosition();
}

void ScrewBoxUI::SetUnlockByAdsButtonPosition() {
    UIRect* rect = unlockByAdsButtonRT.Get();
    Camera* camera = _screwBoxCamera.Get();
    const Canvas* canvas = rect ? Canvas::Of(rect->node()) : nullptr;
    if (!camera || !canvas) return;
    const Vec3 screen = camera->WorldToScreenPoint(node().Position());
    const Rect pixels = canvas->PixelRect();
    const float scale = canvas->ScaleFactor();
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    // Screen pixels become canvas units, measured from the canvas's centre because the anchors sit
    // there. On a 1000 by 2000 pixel canvas with its minimum at 0 and scale 2, the point (750,
    // 1000) gives (375, 500) - (250, 500) = (125, 0).
    rect->SetAnchoredPosition((Vec2(screen) - pixels.Min()) / scale - pixels.Size() / scale / 2.f);
}

void ScrewBoxUI::Unlock() {
    if (UIRect* rect = unlockByAdsButtonRT.Get()) {
        // The tween's callback holds a handle, since the button may be gone by the time it ends.
        Handle<Node> button = &rect->node();
        // Half a canvas height above its present place: from local y -100 on a canvas 2000 units
        // high it ends at 900.
        const float rise = rect->node().LocalPosition().y + CanvasSizeOf(rect->node()).y / 2;
        _tweens.push_back(Tween::LocalPositionY(rect->node(), rise, kUnlockSeconds).OnComplete([button] {
            if (button) button->SetActive(false);
        }));
    }
    // Raised at once, while the button is still rising; listeners do not wait for the tween.
    unlockScrewBox.Invoke(InstanceId(node()));
    SoundsController::PlaySound(SoundType::UnlockAdsScrewBoxSound);
    if (levelBoosterObserver) levelBoosterObserver->UseBooster(GameConstants::UNLOCK_SCREW_BOX_BOOSTER_INDEX);
}
