#pragma once

#include "Platform/Core/Fields.h"
#include "Platform/Core/Math.h"

/// Sizes, times and colours of the game menu's bottom bar and of the chests, in the canvas units of the 1125-wide
/// reference screen. Every value comes from assets/Configs/ViewConfigs.json.
struct ViewConfig {
    Vec2 ActionBtnDefaultSize{0};              // an unselected bar button
    Vec2 ActionBtnSelectedSize{0};             // the selected one
    float BtnIconDefaultHeight = 0;            // local height of an unselected button's icon
    float BtnIconSelectedHeight = 0;           // and of the selected one's
    float ActionButtonTransitionTime = 0;      // the buttons' size tweens
    float ActionButtonTextTransitionTime = 0;  // the icons' moves; their scale takes half
    float MinLevelFillAmount = 0;
    float ButtonBottomBarSelectedIconScale = 0;
    Vec4 ButtonBottomBarDeselectedIconColor{0};
    Vec4 ButtonBottomBarSelectedIconColor{0};
    Vec4 LevelChestHeader{0};
    Vec4 StarChestHeader{0};
    Vec4 DefaultChestOutline{0};
    Vec4 DefaultChestShadow{0};
    Vec4 DefaultChestBg{0};
    Vec4 AvailableChestOutline{0};
    Vec4 AvailablChestShadow{0};
    Vec4 AvailablChestBg{0};
    Vec4 AvailableChestHeader{0};

    NAMED_FIELDS(ViewConfig, ActionBtnDefaultSize, ActionBtnSelectedSize, BtnIconDefaultHeight, BtnIconSelectedHeight,
                 ActionButtonTransitionTime, ActionButtonTextTransitionTime, MinLevelFillAmount,
                 ButtonBottomBarSelectedIconScale, ButtonBottomBarDeselectedIconColor, ButtonBottomBarSelectedIconColor,
                 LevelChestHeader, StarChestHeader, DefaultChestOutline, DefaultChestShadow, DefaultChestBg,
                 AvailableChestOutline, AvailablChestShadow, AvailablChestBg, AvailableChestHeader)
};
