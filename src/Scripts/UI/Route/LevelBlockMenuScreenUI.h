#pragma once

#include <array>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/UI/Route/RouteLooks.h"

class Image;
class IntVariable;
class Node;
class Text;

/// One level's block on the older menu: the level to play now in the look of its tier, the levels after it greyed
/// and locked. Every block's number takes the look of the current level's tier.
class LevelBlockMenuScreenUI : public Component {
public:
    static constexpr int kTiers = 3;

    Handle<Image> block;
    Handle<Text> levelText;
    Handle<Node> lockIcon;
    std::array<RouteFace, kTiers> activeSprites;
    RouteFace disabledSprite;
    std::array<RouteTextLook, kTiers> textMaterials;
    /// 0 for the current level, 1, 2 ... for those after it.
    int index = 0;
    /// The player's level; the shared one when left unset.
    IntVariable* currentLevel = nullptr;

protected:
    void OnCreate() override;
};
