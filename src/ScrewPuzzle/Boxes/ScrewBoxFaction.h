#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class Material;
class MeshRenderer;
class ScrewBoxServiceLocator;

/// The looks of a box of one colour: its body and its lid.
struct ScrewBoxFactionData {
    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;
    std::shared_ptr<Material> boxSprite;
    std::shared_ptr<Material> boxLid;
};

/// A box's colour: setting it shows that colour's body and lid.
class ScrewBoxFaction : public Component {
public:
    Handle<MeshRenderer> boxSpriteRenderer;
    Handle<MeshRenderer> boxLidSpriteRenderer;
    Handle<ScrewBoxServiceLocator> screwBoxServiceLocator;
    /// Indexed by the colour's value.
    std::vector<ScrewBoxFactionData> screwBoxFactionsData;

    GameEnum::GameFaction Faction() const { return _faction; }
    void SetFaction(GameEnum::GameFaction faction);

private:
    GameEnum::GameFaction _faction = GameEnum::GameFaction::Red;
};
