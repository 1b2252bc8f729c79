#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class GameSetting;
class Node;
class Text;
class WendrelToggle;

/// The pause view's parts, filled in by its layout.
class PauseViewRefs : public BaseUIViewRefs {
public:
    /// The settings panel, and the panel that asks before giving the level up.
    Handle<Node> pnlSettings, pnlGiveUp;
    Handle<Button> returnHomeButton, btnClose, btnPrivacyPolicy;
    /// The hidden tap target that opens the developer panel, the panel and its two buttons.
    Handle<Button> viewDebugButton;
    Handle<Node> debugs;
    Handle<Button> btnGameDebug, btnMaxDebug;
    /// Confirm or cancel giving up.
    Handle<Button> btnGiveUp, btnCloseGiveUp;
    Handle<Text> txtVersion, txtDescription;
    /// What giving up costs: a heart, or nothing while lives are infinite.
    Handle<Node> minusOneLive, infinityLives;
    /// The two give-up warnings: losing a heart, then losing the win streak.
    Handle<Node> giveUpHeartInfo, giveUpStreakInfo;
    Handle<WendrelToggle> turnMusicToggle, turnSoundToggle, vibrationToggle;
    /// The stored settings; the shared ones unless a builder sets others.
    GameSetting* gameSetting = nullptr;
};
