/*
 * Makes the board's materials on demand and shares them. Each single-material function hands
 * Cached an integer key and a maker that sets the colour, the finish and, for some, a glow,
 * blending or a mark. The key ranges must stay apart: faction values from 0 for blocks, from 100
 * for gates, from 200 for gate marks, from -100 downwards for frozen ice, and -1 to -10 for
 * materials without a faction. The two container functions at the end fill their lists through
 * Block and Gate.
 */
#include "Content/Board/BoardMaterials.h"

#include <map>

#include "Content/Board/FactionMarks.h"
#include "Content/Board/MaterialCache.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Texture.h"
#include "Scripts/CoreGameplay/Visuals/BarricadeMaterialsContainer.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialsContainer.h"
#include "Scripts/Utility/FactionUtility.h"

namespace {

using GameEnum::GameFaction;

// Turquoise has to stay the last faction and the values have to run from 0 without gaps, because
// the container loops cast every number below this count to a GameFaction.
constexpr int kFactionCount = int(GameFaction::Turquoise) + 1;

using MaterialCache::Cached;
using MaterialCache::Lacquer;

// Runs inside the makers, so the display's state at the moment a material is made decides whether
// it gets its mark.
void GiveMark(Material& material, GameFaction faction) {
    if (Display::IsOpen()) material.SetTexture("_MainTex", MarkTexture(MarkOf(faction)));
}

}  // namespace

namespace BoardMaterials {

std::shared_ptr<Material> Block(GameFaction faction) {
    return Cached(int(faction), [faction] {
        // The picture's plain part is a little below white; the colour is raised to make up for it.
        const Vec4 colour = FactionUtility::GetColorForFaction(faction);
        // Were the plain level 0.8, a channel of 0.4 would be stored as 0.5 and come out as 0.5 *
        // 0.8 = 0.4. Nothing is clamped here, so a bright channel may pass 1. The faction's own
        // alpha is dropped for 1.
        auto material = Material::Create("Lit", Vec4(Vec3(colour) / kMarkPlainLevel, 1));
        material->name = "Block";
        Lacquer(*material, 0.8f, 0.9f, 0.22f, 0.3f);
        material->SetColor("_RimColor", Vec4(1, 1, 1, 1));
        GiveMark(*material, faction);
        return material;
    });
}

std::shared_ptr<Material> Gate(GameFaction faction) {
    // The offset keeps a gate's key off the block key of the same faction, as long as faction
    // values stay below 100.
    return Cached(100 + int(faction), [faction] {
        const Vec4 colour = FactionUtility::GetColorForFaction(faction);
        // Each channel rises by 12% and stops at 1: 0.5 becomes 0.56, while 0.95 would reach 1.064
        // and is held at 1.
        auto material = Material::Create("Lit", Vec4(glm::min(Vec3(colour) * 1.12f, Vec3(1)), 1));
        material->name = "Gate";
        Lacquer(*material, 0.85f, 1.0f, 0.3f, 0.35f);
        // Every faction but Disabled glows with 18% of its colour, so a channel of 0.5 adds 0.09.
        if (faction != GameFaction::Disabled) material->SetColor("_EmissionColor", Vec4(Vec3(colour) * 0.18f, 0));
        return material;
    });
}

std::shared_ptr<Material> GateMark(GameFaction faction) {
    return Cached(200 + int(faction), [faction] {
        const Vec4 colour = FactionUtility::GetColorForFaction(faction);
        // The cap comes before the division, so it limits the colour as seen over the plain part:
        // 0.8 rises to 1.0, and 1.0 would rise to 1.25 but stops at 1.2.
        auto material = Material::Create("Lit", Vec4(glm::min(Vec3(colour) * 1.25f, Vec3(1.2f)) / kMarkPlainLevel, 1));
        material->name = "GateMark";
        Lacquer(*material, 0.6f, 0.4f, 0.1f, 0);
        GiveMark(*material, faction);
        return material;
    });
}

std::shared_ptr<Material> Arrow() {
    return Cached(-1, [] {
        auto material = Material::Create("Lit", Vec4(1));
        material->name = "GateArrow";
        Lacquer(*material, 0.5f, 0.3f, 0.1f, 0);
        material->SetColor("_EmissionColor", Vec4(0.25f, 0.25f, 0.25f, 0));
        return material;
    });
}

std::shared_ptr<Material> Board() {
    return Cached(-2, [] {
        auto material = Material::Create("Lit", Vec4(1));
        material->name = "Board";
        Lacquer(*material, 0.35f, 0.25f, 0.08f, 0.1f);
        return material;
    });
}

std::shared_ptr<Material> Shadow() {
    return Cached(-3, [] {
        auto material = Material::Create("Unlit", Vec4(0.03f, 0.02f, 0.1f, 0.35f));
        material->name = "BlockShadow";
        material->blend = Material::Blend::Alpha;
        // The shadow is see-through, so it must leave no depth behind that would hide things drawn
        // after it.
        material->depthWrite = false;
        return material;
    });
}

std::shared_ptr<Material> Ice() {
    return Cached(-4, [] {
        auto material = Material::Create("Lit", Vec4(0.72f, 0.9f, 1, 0.62f));
        material->name = "Ice";
        material->blend = Material::Blend::Alpha;
        Lacquer(*material, 0.95f, 1.4f, 0.5f, 0.9f);
        material->SetColor("_RimColor", Vec4(0.85f, 0.97f, 1, 1));
        material->SetColor("_EmissionColor", Vec4(0.12f, 0.18f, 0.24f, 0));
        return material;
    });
}

std::shared_ptr<Material> FrozenIce(GameFaction faction) {
    // Counts down from -100, so a faction of value 3 gets -103, clear of the fixed keys that end
    // at -10.
    return Cached(-100 - int(faction), [faction] {
        // Ice clouded with the colour of the block frozen in it, its mark showing through.
        const Vec3 colour(FactionUtility::GetColorForFaction(faction));
        // 62% block colour and 38% pale ice: a red channel of 1 becomes 0.62 + 0.86 * 0.38, about
        // 0.95, and a red channel of 0 about 0.33.
        auto material = Material::Create("Lit", Vec4(glm::mix(colour, Vec3(0.86f, 0.96f, 1), 0.38f), 0.86f));
        material->name = "FrozenIce";
        material->blend = Material::Blend::Alpha;
        GiveMark(*material, faction);
        Lacquer(*material, 0.95f, 1.4f, 0.5f, 1.1f);
        material->SetColor("_RimColor", Vec4(0.9f, 0.98f, 1, 1));
        material->SetColor("_EmissionColor", Vec4(0.1f, 0.14f, 0.18f, 0));
        return material;
    });
}

std::shared_ptr<Material> Gold() {
    return Cached(-5, [] {
        auto material = Material::Create("Lit", Vec4(1, 0.78f, 0.16f, 1));
        material->name = "Gold";
        Lacquer(*material, 0.85f, 1.2f, 0.3f, 0.3f);
        material->SetColor("_RimColor", Vec4(1, 0.9f, 0.5f, 1));
        return material;
    });
}

std::shared_ptr<Material> Steel() {
    return Cached(-6, [] {
        auto material = Material::Create("Lit", Vec4(0.72f, 0.74f, 0.8f, 1));
        material->name = "Steel";
        Lacquer(*material, 0.9f, 1.1f, 0.25f, 0.35f);
        return material;
    });
}

std::shared_ptr<Material> Wood() {
    return Cached(-7, [] {
        auto material = Material::Create("Lit", Vec4(0.78f, 0.5f, 0.26f, 1));
        material->name = "Wood";
        Lacquer(*material, 0.3f, 0.25f, 0.08f, 0.1f);
        return material;
    });
}

std::shared_ptr<Material> BombBlack() {
    return Cached(-8, [] {
        auto material = Material::Create("Lit", Vec4(0.16f, 0.15f, 0.22f, 1));
        material->name = "Bomb";
        Lacquer(*material, 0.9f, 1.2f, 0.3f, 0.4f);
        return material;
    });
}

std::shared_ptr<Material> White() {
    return Cached(-9, [] {
        auto material = Material::Create("Lit", Vec4(1));
        material->name = "White";
        Lacquer(*material, 0.6f, 0.5f, 0.15f, 0.1f);
        return material;
    });
}

std::shared_ptr<Material> Barrier() {
    return Cached(-10, [] {
        auto material = Material::Create("Lit", Vec4(0.98f, 0.76f, 0.2f, 1));
        material->name = "Barrier";
        Lacquer(*material, 0.7f, 0.8f, 0.2f, 0.2f);
        return material;
    });
}

// The first call fills the container and later calls return the same one, so a change made through
// one pointer is seen by all holders. The static pointer keeps the container alive for the rest of
// the run. The filling takes no lock.
std::shared_ptr<BlockMaterialsContainer> BlockMaterials() {
    static std::shared_ptr<BlockMaterialsContainer> container;
    if (!container) {
        container = std::make_shared<BlockMaterialsContainer>();
        // Pushed in order of value, so that index f holds the material of GameFaction(f); leaving
        // one out would shift all that follow.
        for (int f = 0; f < kFactionCount; ++f) container->blockMaterials.push_back(Block(GameFaction(f)));
    }
    return container;
}

std::shared_ptr<BarricadeMaterialsContainer> BarricadeMaterials() {
    static std::shared_ptr<BarricadeMaterialsContainer> container;
    if (!container) {
        container = std::make_shared<BarricadeMaterialsContainer>();
        for (int f = 0; f < kFactionCount; ++f) container->barricadeMaterials.push_back(Gate(GameFaction(f)));
    }
    return container;
}

}  // namespace BoardMaterials
