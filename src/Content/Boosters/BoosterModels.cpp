#include "Content/Boosters/BoosterModels.h"

#include <cmath>
#include <numbers>

#include "Platform/Render/Material.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Node.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammer.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammerMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Booster/BoosterVacumn.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"

namespace {

// The models' colours, shaded by one glossy material through their vertices.
constexpr Vec4 kRed{1.f, 0.33f, 0.38f, 1};
constexpr Vec4 kDeepRed{0.78f, 0.14f, 0.22f, 1};
constexpr Vec4 kSteel{0.86f, 0.88f, 0.94f, 1};
constexpr Vec4 kWood{0.93f, 0.62f, 0.34f, 1};
constexpr Vec4 kGrip{0.55f, 0.2f, 0.16f, 1};

// The hammer, in model units before the swing's scale: the handle from the pivot, and the head across its end.
constexpr float kHandleLength = 1.7f;
constexpr float kHandleRadius = 0.075f;
constexpr float kGripLength = 0.45f;
constexpr float kHeadLength = 0.9f;
constexpr float kHeadRadius = 0.27f;
constexpr float kFaceLength = 0.09f;
/// Where the struck block's top lies from the pivot at the swing's start (its offset, less the block's half height).
constexpr Vec3 kToBlockTop{0, -4.3f, 4};

// The magnet, in world units: the bend's radius to the middle of the arms, the arms' radius and length, the poles,
// and how far ahead of its origin the bend lies, so that the poles end at the pull point.
constexpr float kBendRadius = 1.05f;
constexpr float kArmRadius = 0.42f;
constexpr float kArmLength = 1.9f;
constexpr float kPoleLength = 0.8f;
constexpr float kMagnetAhead = BlockSelectionInput::kPullOffset.z - kArmLength - kPoleLength + 0.4f;
constexpr int kBendSegments = 20;

std::shared_ptr<Material> Lacquer() {
    static std::shared_ptr<Material> material = [] {
        auto made = Material::Create("Lit", Vec4(1));
        made->name = "BoosterLacquer";
        made->SetFloat("_Glossiness", 0.85f);
        made->SetFloat("_Specular", 1.1f);
        made->SetFloat("_Sheen", 0.3f);
        made->SetFloat("_Rim", 0.35f);
        return made;
    }();
    return material;
}

/// An upright cylinder from `from` to `to` along the frame's y.
void Rod(MeshBuilder& mesh, const Mat4& frame, float from, float to, float radius, Vec4 color, int sides = 20) {
    mesh.transform = frame;
    mesh.AddCylinder({0, (from + to) * 0.5f, 0}, radius, to - from, sides, color);
}

Node& Picture(Node& root, std::shared_ptr<Mesh> mesh, std::vector<Handle<MeshRenderer>>& renderers) {
    Node& picture = root.AddChild("Model");
    picture.Add<MeshFilter>(std::move(mesh));
    auto& renderer = picture.Add<MeshRenderer>(Lacquer());
    renderers.push_back(&renderer);
    return picture;
}

std::shared_ptr<Mesh> HammerMesh() {
    // The strike pose turns the model so that the head's face comes down on the block: work the handle's way back
    // from there, in the plane the swing turns in (the model's x-y plane).
    Vec3 toBlock = glm::inverse(Math::FromEuler(BoosterHammer::kStrikeEuler)) * glm::normalize(kToBlockTop);
    toBlock.z = 0;
    toBlock = glm::normalize(toBlock);
    const float lean = glm::degrees(std::atan2(kHeadLength * 0.5f, kHandleLength));
    const Vec3 handle = Math::AngleAxis(-lean, {0, 0, 1}) * toBlock;
    const Vec3 across = Math::AngleAxis(90, {0, 0, 1}) * handle;

    MeshBuilder mesh;
    const Mat4 handleFrame = MeshBuilder::Frame(Vec3(0), across, handle);
    Rod(mesh, handleFrame, 0, kHandleLength, kHandleRadius, kWood);
    Rod(mesh, handleFrame, 0.02f, kGripLength, kHandleRadius * 1.25f, kGrip);
    Rod(mesh, handleFrame, kHandleLength - kHeadRadius * 1.2f, kHandleLength - kHeadRadius * 0.8f, kHandleRadius * 1.6f,
        kSteel);
    const Mat4 headFrame = MeshBuilder::Frame(handle * kHandleLength, handle, across);
    const float half = kHeadLength * 0.5f;
    Rod(mesh, headFrame, -half + kFaceLength, half - kFaceLength, kHeadRadius, kRed, 28);
    Rod(mesh, headFrame, -half * 0.35f, half * 0.35f, kHeadRadius * 1.06f, kDeepRed, 28);
    Rod(mesh, headFrame, -half, -half + kFaceLength, kHeadRadius * 1.04f, kSteel, 28);
    Rod(mesh, headFrame, half - kFaceLength, half, kHeadRadius * 1.04f, kSteel, 28);
    return mesh.Build("Hammer");
}

/// A tube swept along the half circle of `radius` behind `centre`, from the +x side round to the -x side.
void Bend(MeshBuilder& mesh, Vec3 centre, float radius, float tube, Vec4 color, int steps, int sides) {
    mesh.transform = Mat4(1);
    const float pi = std::numbers::pi_v<float>;
    const uint32_t first = uint32_t(mesh.VertexCount());
    for (int i = 0; i <= steps; ++i) {
        const float a = pi * float(i) / float(steps);
        const Vec3 out{std::cos(a), 0, -std::sin(a)};
        for (int j = 0; j <= sides; ++j) {
            const float b = 2 * pi * float(j) / float(sides);
            const Vec3 normal = out * std::cos(b) + Vec3(0, std::sin(b), 0);
            mesh.Vertex(centre + out * radius + normal * tube, normal, Vec2(0), color);
        }
    }
    const uint32_t ring = uint32_t(sides + 1);
    for (int i = 0; i < steps; ++i)
        for (int j = 0; j < sides; ++j) {
            const uint32_t a = first + uint32_t(i) * ring + uint32_t(j);
            mesh.Quad(a, a + ring, a + ring + 1, a + 1);
        }
}

std::shared_ptr<Mesh> MagnetMesh() {
    MeshBuilder mesh;
    // The horseshoe lies ahead of the magnet's origin, its poles' tips at the pull point.
    const Vec3 bend{0, 0, kMagnetAhead};
    for (float side : {-1.f, 1.f}) {
        const Mat4 arm = MeshBuilder::Frame(bend + Vec3(side * kBendRadius, 0, 0), {1, 0, 0}, {0, 0, 1});
        Rod(mesh, arm, 0, kArmLength, kArmRadius, kRed, 24);
        Rod(mesh, arm, kArmLength, kArmLength + kPoleLength, kArmRadius * 1.04f, kSteel, 24);
        // A light band along the top of each arm, for the lacquer's shine.
        mesh.transform = Mat4(1);
        mesh.AddRoundedBox(bend + Vec3(side * kBendRadius, kArmRadius * 0.8f, kArmLength * 0.5f),
                           {kArmRadius * 0.45f, kArmRadius * 0.2f, kArmLength * 0.75f}, kArmRadius * 0.08f, 2,
                           Vec4(1, 0.7f, 0.72f, 1));
    }
    Bend(mesh, bend, kBendRadius, kArmRadius, kRed, kBendSegments, 24);
    return mesh.Build("Magnet");
}

std::shared_ptr<Material> Sparkle() {
    static std::shared_ptr<Material> material = [] {
        auto made = std::make_shared<Material>("Particle");
        made->name = "BoosterSparkle";
        made->SetInt("_Shape", 1);
        made->blend = Material::Blend::Additive;
        made->depthWrite = false;
        made->cull = Material::Cull::Off;
        return made;
    }();
    return material;
}

std::shared_ptr<Material> Chips() {
    static std::shared_ptr<Material> material = [] {
        auto made = std::make_shared<Material>("Particle");
        made->name = "BoosterChips";
        made->SetInt("_Shape", 2);
        made->blend = Material::Blend::Alpha;
        made->depthWrite = false;
        made->cull = Material::Cull::Off;
        return made;
    }();
    return material;
}

/// Sparkles streaming in from around the pull point.
void AddSuction(Node& root, BoosterVacumn& magnet) {
    Node& node = root.AddChild("Suction");
    node.SetLocalPosition(BlockSelectionInput::kPullOffset);
    auto& sparkles = node.Add<ParticleSystem>();
    sparkles.material = Sparkle();
    sparkles.main.startLifetime = {0.35f, 0.55f};
    sparkles.main.startSpeed = {-5, -3.5f};
    sparkles.main.startSize = {0.25f, 0.5f};
    sparkles.main.startColor = ColorRange::RandomBetweenTwoColors({0.7f, 0.9f, 1, 0.9f}, {1, 1, 1, 0.9f});
    sparkles.emission.rateOverTime = 70;
    sparkles.shape.shape = ParticleSystem::Shape::Sphere;
    sparkles.shape.radius = 2.2f;
    sparkles.overLifetime.endSize = 0.2f;
    sparkles.overLifetime.fadeIn = 0.3f;
    node.SetActive(false);
    magnet.particlesObjs.push_back(&node);
}

}  // namespace

void BuildHammerModel(Node& root) {
    auto& hammer = root.Add<BoosterHammer>();
    Node& picture = root.AddChild("Picture");
    auto& dissolve = picture.Add<BoosterHammerMaterialPropertyBlock>();
    Picture(picture, HammerMesh(), dissolve.renderers);
    hammer.boosterHammerMaterialPropertyBlock = &dissolve;
    hammer.hitFx = BuildHammerBurst;
}

void BuildHammerBurst(Node& root) {
    auto& chips = root.Add<ParticleSystem>();
    chips.material = Chips();
    chips.main.loop = false;
    chips.main.duration = 0.1f;
    chips.main.startLifetime = {0.45f, 0.8f};
    chips.main.startSpeed = {6, 13};
    chips.main.startSize = {0.3f, 0.65f};
    chips.main.startRotation = {0, 360};
    chips.main.startColor = ColorRange::RandomBetweenTwoColors({1, 1, 1, 1}, {1, 0.85f, 0.3f, 1});
    chips.main.gravityModifier = 2;
    chips.main.simulationSpace = ParticleSystem::Space::World;
    chips.emission.rateOverTime = 0;
    chips.emission.bursts = {{0, 26}};
    chips.shape.shape = ParticleSystem::Shape::Hemisphere;
    chips.shape.radius = 0.6f;
    chips.overLifetime.rotationSpeed = {-360, 360};
    chips.overLifetime.endSize = 0.4f;
    chips.overLifetime.fadeOut = 0.35f;
}

void BuildMagnetModel(Node& root) {
    auto& magnet = root.Add<BoosterVacumn>();
    Node& picture = root.AddChild("Picture");
    auto& dissolve = picture.Add<BoosterHammerMaterialPropertyBlock>();
    Picture(picture, MagnetMesh(), dissolve.renderers);
    magnet.boosterVacumnMaterialPropertyBlock = &dissolve;
    AddSuction(root, magnet);
}
