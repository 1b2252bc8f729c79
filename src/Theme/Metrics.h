#pragma once

#include "Platform/Core/Math.h"

/// The measures of the game's interface, in canvas units of the 1125-wide reference (0.48 px each at 540 px wide).
/// Anything a player presses is at least kMinTouch across: 44 px on the narrowest screens the game supports.
namespace Theme::Metrics {

inline constexpr float kMinTouch = 112;

// Outlines and corners.
inline constexpr float kRim = 7;
inline constexpr float kPanelRadius = 80;
inline constexpr float kBodyRadius = 50;

// Buttons: their size, the lip a face sinks onto, and how far it sinks.
inline constexpr Vec2 kButton{620, 156};
inline constexpr float kButtonLip = 16;
inline constexpr float kButtonSink = 11;
inline constexpr float kIconButton = 150;
inline constexpr float kBoosterButton = 190;
inline constexpr float kCloseButton = 132;
/// How much of an icon button's side its icon takes.
inline constexpr float kIconShare = 0.62f;

// Popups: the panel's width, the frame around the body, the body's padding and the gap between its rows.
inline constexpr float kPopupWidth = 940;
inline constexpr float kPopupRaise = 40;
inline constexpr float kFrame = 34;
inline constexpr float kFrameBase = 22;
inline constexpr float kRibbonRoom = 118;
inline constexpr Vec2 kRibbon{700, 150};
inline constexpr float kRibbonLip = 14;
/// A popup's dim reaches this far past the portrait column, so that a wide window is dimmed from edge to edge.
inline constexpr float kDimReach = 4000;
/// The ribbon's centre sits this far below the panel's top edge.
inline constexpr float kRibbonDrop = 14;
/// A popup keeps its ribbon below this band at the top of the screen, where the currency bar stands over it, and its
/// bottom this far above the screen's foot.
inline constexpr float kTopBarRoom = 215;
inline constexpr float kPopupFootRoom = 30;
inline constexpr float kBodyPadding = 44;
inline constexpr float kBodySpacing = 38;
inline constexpr float kRowSpacing = 28;

// Small parts.
inline constexpr float kBadge = 70;
inline constexpr Vec2 kPill{360, 92};
inline constexpr float kBarHeight = 66;

}  // namespace Theme::Metrics
