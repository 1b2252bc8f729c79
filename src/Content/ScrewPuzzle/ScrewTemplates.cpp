/*
 * Turns bare nodes into the puzzle's screws, boxes, ports, sounds and effects by adding components
 * and wiring them together with raw pointers. Each screw and box gets a service locator that its
 * sibling components point to and that points back at them, so the wiring is complete only when
 * the builder returns. Meshes and materials come from ScrewLook. The pool table receives the
 * builders as functions rather than finished nodes, and a box's unlock button is passed on the
 * same way through its UI component.
 */
#include "Content/ScrewPuzzle/ScrewTemplates.h"

#include "Content/Audio/SoundLibrary.h"
#include "Content/Boosters/BoosterModels.h"
#include "Content/ScrewPuzzle/ScrewLook.h"
#include "PartnerKit/Pooling/ObjectPoolingEverythingInitializer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Boxes/ScrewBox.h"
#include "ScrewPuzzle/Boxes/ScrewBoxFaction.h"
#include "ScrewPuzzle/Boxes/ScrewBoxMaterialPropertyBlock.h"
#include "ScrewPuzzle/Boxes/ScrewBoxServiceLocator.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/Boxes/ScrewBoxUI.h"
#include "ScrewPuzzle/Cameras/ScrewBoxCameraObserver.h"
#include "ScrewPuzzle/Screws/FakeScrew.h"
#include "ScrewPuzzle/Screws/MultiPhaseScrew.h"
#include "ScrewPuzzle/Screws/ScrewFaction.h"
#include "ScrewPuzzle/Screws/ScrewMaterialPropertyBlock.h"
#include "ScrewPuzzle/Screws/ScrewOutline.h"
#include "ScrewPuzzle/Screws/ScrewServiceLocator.h"
#include "Scripts/Data/SharedAssets.h"
#include "Theme/Icons.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"

namespace ScrewTemplates {
namespace {

using GameEnum::GameFaction;
// The box builder casts every number from 0 up to this count back to a colour, so the values must
// run without gaps and Turquoise must stay the last one.
constexpr int kFactionCount = int(GameFaction::Turquoise) + 1;
/// A fake screw answers to no screw of a level.
constexpr int kFakeScrewId = -1;
/// The unlock button's canvas lies over the box row and under the level's popups.
constexpr int kButtonSortOrder = 8;
constexpr float kButtonRadius = 40;
// A share of the button's sides: the lock's centred anchors run from 0.225 to 0.775 on both axes.
constexpr float kLockSide = 0.55f;

// Materials are matched to submeshes by position, so their order matters: head before steel, body
// before socket. One flag sets both casting and receiving shadows. The renderer is returned for
// callers to wire into other components.
MeshRenderer& Draw(Node& node, std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials,
                   bool shadows) {
    node.Add<MeshFilter>(std::move(mesh));
    auto& renderer = node.Add<MeshRenderer>();
    renderer.materials = std::move(materials);
    renderer.castShadows = shadows;
    renderer.receiveShadows = shadows;
    return renderer;
}

void AddSlot(Node& box, int index) {
    Node& slot = box.AddChild("Slot " + std::to_string(index));
    // The box's fitted scale at the phone's shape, which turns the head's lean into the box's own units.
    constexpr float kFittedBoxScale = 0.34f;
    slot.SetLocalPosition({float(index - 1) * ScrewLook::kSocketSpacing,
                           ScrewLook::kSocketY - ScrewLook::kHeadAboveSlot / kFittedBoxScale,
                           -ScrewLook::kBoxSize.z / 2});
    slot.SetLocalScale(ScrewLook::kSlotScale);
    slot.Add<ScrewBoxSlot>();
}

/// A sound of the pools: a source with its clip, still until played.
Template Sound(std::string_view clip) {
    // The lambda keeps its own string because the template runs later, when the characters behind
    // the view may be gone. The clip is looked up at each run.
    return [clip = std::string(clip)](Node& root) {
        auto& source = root.Add<AudioSource>();
        source.clip = SoundLibrary::Clip(clip);
        source.playOnAwake = false;
    };
}

/// The burst of a part broken away: chips of pale lacquer.
void BuildPartBurst(Node& root) {
    auto& burst = root.Add<ParticleSystem>();
    burst.main.playOnAwake = false;
    burst.main.loop = false;
    burst.main.startLifetime = {0.5f, 0.9f};
    burst.main.startSpeed = {3, 6};
    burst.main.startSize = {0.15f, 0.3f};
    burst.main.gravityModifier = 1;
    burst.emission.rateOverTime = 0;
    burst.emission.bursts = {{0, 16}};
    burst.shape.shape = ParticleSystem::Shape::Sphere;
}

}  // namespace

int ScrewLayer() { return Layers::Define("Screw"); }
int PartLayer() { return Layers::Define("ObjectPart"); }

// Components go on the root itself and keep pointers to one another, so they must not move in
// memory as more are added. The phase is read for a multi-phase screw alone, and the node's layer
// is left to the caller.
BaseScrew& BuildScrew(Node& root, int screwId, GameFaction faction, ScrewKind kind, int phase) {
    auto& locator = root.Add<ScrewServiceLocator>();
    auto& renderer = Draw(root, ScrewLook::ScrewMesh(), {ScrewLook::ScrewHead(faction), ScrewLook::Steel()}, true);
    auto& outline = root.Add<MeshOutline>();
    outline.SetEnabled(false);
    auto& look = root.Add<ScrewMaterialPropertyBlock>();
    look.meshRenderer = &renderer;
    look.materials = ScrewLook::ScrewHeads();
    look.outline = &outline;
    auto& colour = root.Add<ScrewFaction>();
    colour.screwServiceLocator = &locator;
    colour.faction = faction;
    auto& ring = root.Add<ScrewOutline>();
    ring.screwServiceLocator = &locator;
    // All three kinds convert to BasicScrew, so the shared wiring below works through one pointer.
    // A new kind needs its own case, because that wiring dereferences the pointer without a check.
    BasicScrew* screw = nullptr;
    switch (kind) {
        case ScrewKind::Basic: screw = &root.Add<BasicScrew>(); break;
        case ScrewKind::Fake: screw = &root.Add<FakeScrew>(); break;
        case ScrewKind::MultiPhase: {
            auto& phased = root.Add<MultiPhaseScrew>();
            phased.phase = phase;
            screw = &phased;
            break;
        }
    }
    screw->screwId = screwId;
    screw->screwServiceLocator = &locator;
    // Draw added this filter, so it has to run before the lookup.
    screw->meshFilter = root.Get<MeshFilter>();
    screw->scaleOnScrewBox = ScrewLook::kScaleInSlot;
    // A mask with one bit per layer, not a layer number: layer 9 would give 512. The layer must be
    // below 32 for the shift to be valid.
    screw->checkObstacleLayer = 1u << PartLayer();
    locator.screw = screw;
    locator.screwFaction = &colour;
    locator.screwMaterialPropertyBlock = &look;
    locator.screwOutline = &ring;
    locator.screwMeshRenderer = &renderer;
    return *screw;
}

// Builds a full screw, then clears the obstacle mask so that it matches no layer, and moves the
// node to the default layer. The downcast holds because BuildScrew makes a BasicScrew for each
// kind.
void BuildFakeScrew(Node& root) {
    BaseScrew& screw = BuildScrew(root, kFakeScrewId, GameFaction::Red, ScrewKind::Fake);
    // It never holds a part or takes a slot: only its look and its spin are wanted.
    static_cast<BasicScrew&>(screw).checkObstacleLayer = 0;
    root.SetLayerRecursively(Layers::kDefault);
}

// The slots are added before the body and lid because they are fetched further down as children 0
// to 2. Another child placed ahead of them would shift that lookup. Body and lid start red.
void BuildScrewBox(Node& root) {
    root.SetLayer(Layers::kUI);
    for (int i = 0; i < ScrewBox::kSlotCount; ++i) AddSlot(root, i);
    Node& body = root.AddChild("Body");
    auto& bodyRenderer =
        Draw(body, ScrewLook::BoxMesh(), {ScrewLook::BoxBody(GameFaction::Red), ScrewLook::Socket()}, false);
    Node& lid = root.AddChild("Lid");
    lid.SetLocalPosition({0, ScrewBox::kLidClosedY, 0});
    auto& lidRenderer = Draw(lid, ScrewLook::LidMesh(), {ScrewLook::BoxLid(GameFaction::Red)}, false);

    auto& locator = root.Add<ScrewBoxServiceLocator>();
    auto& faction = root.Add<ScrewBoxFaction>();
    faction.boxSpriteRenderer = &bodyRenderer;
    faction.boxLidSpriteRenderer = &lidRenderer;
    faction.screwBoxServiceLocator = &locator;
    // Entries are pushed in colour order, so an entry's index equals its colour's value.
    for (int i = 0; i < kFactionCount; ++i)
        faction.screwBoxFactionsData.push_back(
            {GameFaction(i), ScrewLook::BoxBody(GameFaction(i)), ScrewLook::BoxLid(GameFaction(i))});
    auto& tint = root.Add<ScrewBoxMaterialPropertyBlock>();
    tint.renderer = &bodyRenderer;
    auto& box = root.Add<ScrewBox>();
    for (int i = 0; i < ScrewBox::kSlotCount; ++i) box.screwBoxSlots[size_t(i)] = root.Child(i).Get<ScrewBoxSlot>();
    box.boxLid = &lid;
    box.screwBoxSpriteRenderer = &bodyRenderer;
    box.screwBoxServiceLocator = &locator;
    auto& ui = root.Add<ScrewBoxUI>();
    ui.screwBoxSpriteRenderer = &bodyRenderer;
    ui.screwBoxCameraObserver = &ScrewBoxCameraObserver::Shared();
    ui.levelBoosterObserver = &SharedAssets::LevelBoosters();
    ui.canvasSize = &SharedAssets::CanvasSize();
    ui.buttonCanvasPrefab = BuildScrewBoxButton;
    locator.screwBoxFaction = &faction;
    locator.screwBoxMaterialPropertyBlock = &tint;
    locator.screwBoxUI = &ui;
    // Done last, so that the slots, body and lid added above take the layer too.
    root.SetLayerRecursively(Layers::kUI);
}

void BuildScrewBoxButton(Node& root) {
    root.Add<UIRect>();
    root.Add<Canvas>().sortOrder = kButtonSortOrder;
    root.Add<CanvasScaler>();
    UIRect& rect = UIRect::Create(root, "UnlockButton");
    rect.SetSizeDelta({200, 140});
    // A dark glass over the box, with its padlock and the advert that opens it.
    Image& shade = Theme::RoundedLayer(rect.node(), "Shade", kButtonRadius, Theme::Hex(0x1B1447, 0.72f));
    // The shade is the button's one press target; the rim and both icons turn theirs off so that
    // they don't catch a press meant for it.
    shade.raycastTarget = true;
    Theme::RoundedLayer(rect.node(), "Rim", kButtonRadius, Theme::Hex(0xFFFFFF, 0.18f), Vec4(6)).raycastTarget = false;
    UIRect& lock = UIRect::Create(rect.node(), "Lock");
    lock.SetAnchors({0.5f - kLockSide / 2, 0.5f - kLockSide / 2}, {0.5f + kLockSide / 2, 0.5f + kLockSide / 2});
    lock.SetSizeDelta(Vec2(0));
    lock.SetAnchoredPosition({-18, 6});
    auto& lockIcon = lock.node().Add<Theme::IconImage>();
    lockIcon.SetIcon("lock");
    lockIcon.raycastTarget = false;
    UIRect& ad = UIRect::Create(rect.node(), "Ad");
    ad.SetAnchors({0.62f, 0.12f}, {0.92f, 0.52f});
    ad.SetSizeDelta(Vec2(0));
    auto& adIcon = ad.node().Add<Theme::IconImage>();
    adIcon.SetIcon("ad");
    adIcon.raycastTarget = false;
    auto& button = rect.node().Add<Button>();
    button.targetGraphic = &shade;
}

// The slot component sits on the root itself, unlike in a box, where each slot is a child node.
// The root's scale therefore applies to the plate as well.
void BuildScrewPortSlot(Node& root) {
    root.SetLocalScale(ScrewLook::kPortScale);
    auto& slot = root.Add<ScrewBoxSlot>();
    slot.isScrewPort = true;
    Node& plate = root.AddChild("Plate");
    Draw(plate, ScrewLook::PortMesh(), {ScrewLook::PortPlate(), ScrewLook::Socket()}, false);
    root.SetLayerRecursively(Layers::kUI);
}

// Stores functions and builds nothing here. The sound names are SoundLibrary's clip names and need
// not follow the field's name, as "ButtonClick" shows.
void FillPoolTemplates(ObjectPoolingEverythingInitializer& pools) {
    pools.screwBox = BuildScrewBox;
    pools.screwPortPrefab = BuildScrewPortSlot;
    pools.fakeScrewPrefab = BuildFakeScrew;
    pools.hammerPrefab = BuildHammerModel;
    pools.vacumnPrefab = BuildMagnetModel;
    pools.loosenScrewSoundPrefab = Sound("LoosenScrewSound");
    pools.tightenScrewSoundPrefab = Sound("TightenScrewSound");
    pools.loosenScrewFailSoundPrefab = Sound("LoosenScrewFailSound");
    pools.screwBoxDoneSoundPrefab = Sound("ScrewBoxDoneSound");
    pools.breakObjectSoundPrefab = Sound("BreakObjectSound");
    pools.winSoundPrefab = Sound("WinSound");
    pools.loseSoundPrefab = Sound("LoseSound");
    pools.clickSoundPrefab = Sound("ButtonClick");
    pools.closePopupSoundPrefab = Sound("ClosePopupSound");
    pools.unlockAdsScrewBoxSoundPrefab = Sound("UnlockAdsScrewBoxSound");
    pools.clearScrewPortsSoundPrefab = Sound("ClearScrewPortsSound");
    pools.destroyObjectPartFxPrefab = BuildPartBurst;
}

}  // namespace ScrewTemplates
