#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/Utility/CommonUtil.h"

class Button;
class Camera;
class LevelBoosterObserver;
class MeshRenderer;
class ScrewBoxCameraObserver;
class UIRect;
class Vector2Variable;

/// The unlock button over a locked box, on the screen above the box camera's picture of it.
class ScrewBoxUI : public Component {
public:
    static constexpr float kWidthOverBox = 1.08f;
    static constexpr float kUnlockSeconds = 0.3f;

    Handle<MeshRenderer> screwBoxSpriteRenderer;
    Handle<UIRect> unlockByAdsButtonRT;
    Handle<Button> unlockByAdsButton;
    ScrewBoxCameraObserver* screwBoxCameraObserver = nullptr;
    LevelBoosterObserver* levelBoosterObserver = nullptr;
    Vector2Variable* canvasSize = nullptr;  // not read
    /// The button on a canvas of its own, made beside the box when it wakes (a canvas under a scaled 3D object
    /// would take its scale): its first child is the button.
    Template buttonCanvasPrefab;

    /// An unlock was played: the instance id of the box's object.
    static inline Event<int> unlockScrewBox;
    /// Names a booster for the buy view; nothing raises it.
    static inline Event<GameEnum::BoosterType> showBuyBoosterPopupEvent;

    void OnCameraSet(Camera* camera);
    /// Shows the button at its full size, over the box.
    void ShowButton();
    /// Puts the button over where the box camera shows the box.
    void SetUnlockByAdsButtonPosition();
    /// The button rises away and the box opens.
    void Unlock();
    void ClickButtonUnlockByAds() {}
    void SetupUI() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Handle<Camera> _screwBoxCamera;
    Handle<Node> _buttonCanvas;
    CommonUtil::TweenList _tweens;
};
