#pragma once

#include <string>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Tween/Ease.h"

class Button;
class CanvasGroup;
class GameSetting;
class Image;
class IntVariable;
class Node;
class Text;
class UIRect;

namespace Theme {
class IconImage;
}

/// The gameplay HUD's parts, filled in by its layout.
class GameplayHudViewRefs : public BaseUIViewRefs {
public:
    /// A face of the hard-level banner: its shading from top to bottom.
    struct BannerFace {
        Vec4 top{1}, bottom{1};
    };

    Handle<Button> pauseButton, replayButton;
    /// The developer's buttons: the debug view, and the camera's ink-line pass on and off.
    Handle<Button> openDebugPopupButton, togglePostProcessing;
    /// "Level 24".
    Handle<Text> localizedLevelText;
    /// The level shown, and the settings whose debug flag shows the developer's buttons; the shared ones unless a
    /// builder sets others.
    IntVariable* currentLevel = nullptr;
    GameSetting* gameSetting = nullptr;
    /// Where the booster bar stands, hidden with the pause and replay buttons on the first level.
    Handle<Node> boosterButtons;

    /// The red glow round the screen's edge that flashes as the time runs low: each flash rises and falls over
    /// `duration` seconds each way.
    Handle<CanvasGroup> canvasGroupRedAleart;
    float duration = 0.4f;
    Ease easeType = Ease::InOutSine;

    /// The hard-level intro: how long after the scene's transition it starts (real time), and how long its banner
    /// stays.
    float introDelay = 1.5f;
    float bannerStayDur = 0.75f;
    Handle<Image> imgOverlay;
    Handle<Node> levelIntro;
    /// Shown behind the level's caption for the whole of a hard or very hard level.
    Handle<Node> objHeaderHard, objHeaderVeryHard;
    /// The banner (with a canvas group), its face, its icon and its caption.
    Handle<UIRect> rectBanner;
    Handle<Image> imgBanner;
    Handle<Theme::IconImage> imgIcon;
    Handle<Text> txtBar;
    /// The icon and the face of each difficulty.
    std::string spIconHard = "flame", spIconVeryHard = "skull";
    BannerFace spHardBanner, spVeryHardBanner;
};
