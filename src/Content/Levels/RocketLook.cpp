/*
 * Models a toy rocket as one vertex-coloured mesh and pairs it with particle effects for its
 * flight and its landing. The template it returns builds a scaled model child, then hangs flame
 * and smoke on the unscaled root, and last adds the projectile, which is handed the landing effect
 * as its hitFx. The red and the gold rocket differ in their trim vertex colour alone, so they
 * share one cached material. The particle systems likewise draw on a small cache of glow
 * materials, one per blend mode.
 */
#include "Content/Levels/RocketLook.h"

#include <cmath>
#include <map>
#include <memory>

#include "Features/Rocket/BlockProjectile.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"

namespace {

// The rocket's measures, in world units: it flies over a board of 2-unit tiles, and must read at a glance.
constexpr float kBodyRadius = 0.36f;
// The hull is centred on the origin, so it runs from -0.75 to 0.75 along z, and the nose adds its
// own length beyond that. The flame and the trail are placed from this value too.
constexpr float kBodyLength = 1.5f;
constexpr float kNoseLength = 0.7f;
// Shared by cones, tubes and window, in steps of 18 degrees. Since cones and tubes place their
// rims at the same angles, neighbouring sections of equal radius meet without gaps.
constexpr int kSides = 20;
// The model is drawn a little larger than its measures, to stand out against the board it dives at.
constexpr float kModelScale = 1.4f;
// The particle shader's soft round dot.
constexpr int kSoftDot = 1;

const Vec4 kHull{0.96f, 0.96f, 0.98f, 1};
const Vec4 kWindow{0.25f, 0.7f, 0.95f, 1};
const Vec4 kWindowRim{0.55f, 0.58f, 0.65f, 1};
const Vec4 kNozzle{0.32f, 0.33f, 0.38f, 1};

/// A cone along +z from `base` (its radius `radius`) to its tip `length` further on.
void Cone(MeshBuilder& mesh, float base, float radius, float length, Vec4 colour) {
    // A single tip vertex serves every side, with its normal straight ahead, so the shading turns
    // forward toward the point. The base is left open.
    const uint32_t tip = mesh.Vertex({0, 0, base + length}, {0, 0, 1}, {}, colour);
    // A cone's side leans back, so its normal tilts forward by radius over length. For the nose
    // that is 0.3492 / 0.7, about 0.5, or some 26 degrees ahead of straight outward.
    const float slope = radius / length;
    for (int i = 0; i < kSides; ++i) {
        const float a = glm::two_pi<float>() * float(i) / kSides, b = glm::two_pi<float>() * float(i + 1) / kSides;
        const Vec3 da(std::cos(a), std::sin(a), 0), db(std::cos(b), std::sin(b), 0);
        const uint32_t p =
            mesh.Vertex(da * radius + Vec3(0, 0, base), glm::normalize(da + Vec3(0, 0, slope)), {}, colour);
        const uint32_t q =
            mesh.Vertex(db * radius + Vec3(0, 0, base), glm::normalize(db + Vec3(0, 0, slope)), {}, colour);
        mesh.Triangle(p, tip, q);
    }
}

/// A tube along +z from `from` to `to`, its radius running from `r0` to `r1`, capped at its back.
void Tube(MeshBuilder& mesh, float from, float to, float r0, float r1, Vec4 colour) {
    // The side normals below point straight out from the axis and ignore any taper. That suits the
    // slight tapers used here: the steepest, at the tail, widens by 0.065 over 0.35, about 10
    // degrees.
    const uint32_t back = mesh.Vertex({0, 0, from}, {0, 0, -1}, {}, colour);
    for (int i = 0; i < kSides; ++i) {
        const float a = glm::two_pi<float>() * float(i) / kSides, b = glm::two_pi<float>() * float(i + 1) / kSides;
        const Vec3 da(std::cos(a), std::sin(a), 0), db(std::cos(b), std::sin(b), 0);
        const uint32_t p = mesh.Vertex(da * r0 + Vec3(0, 0, from), da, {}, colour);
        const uint32_t q = mesh.Vertex(db * r0 + Vec3(0, 0, from), db, {}, colour);
        const uint32_t r = mesh.Vertex(db * r1 + Vec3(0, 0, to), db, {}, colour);
        const uint32_t s = mesh.Vertex(da * r1 + Vec3(0, 0, to), da, {}, colour);
        mesh.Quad(p, s, r, q);
        // The cap repeats the rim's positions instead of reusing p and q, because a vertex holds
        // one normal and the cap's must face back while the side's faces outward. Sharing them
        // would smear the light round the edge.
        const uint32_t c = mesh.Vertex(da * r0 + Vec3(0, 0, from), {0, 0, -1}, {}, colour);
        const uint32_t d = mesh.Vertex(db * r0 + Vec3(0, 0, from), {0, 0, -1}, {}, colour);
        mesh.Triangle(back, d, c);
    }
}

// Builds a new mesh on each call, with the trim colour written into its vertices; nothing is
// cached here, unlike the materials.
std::shared_ptr<Mesh> RocketMesh(Vec4 trim) {
    MeshBuilder rocket;
    const float tail = -kBodyLength * 0.5f, shoulder = kBodyLength * 0.5f;
    // A hull that swells a little toward its middle, a coloured nose, a band, three fins and a nozzle.
    Tube(rocket, tail, tail + 0.35f, kBodyRadius * 0.82f, kBodyRadius, kHull);
    // Each section starts at the z and radius where the one behind it ends: 0.295 at -0.75, 0.36
    // from -0.4 to 0.65, 0.349 at 0.75, then the nose to its tip at 1.45. Change a joint on both
    // sides or a step appears.
    Tube(rocket, tail + 0.35f, shoulder - 0.1f, kBodyRadius, kBodyRadius, kHull);
    Tube(rocket, shoulder - 0.1f, shoulder, kBodyRadius, kBodyRadius * 0.97f, trim);
    Cone(rocket, shoulder, kBodyRadius * 0.97f, kNoseLength, trim);
    Tube(rocket, tail - 0.16f, tail, kBodyRadius * 0.62f, kBodyRadius * 0.7f, kNozzle);
    for (int fin = 0; fin < 3; ++fin) {
        // The turns are 90, 210 and 330 degrees. They are applied to a fin modelled on +y, so the
        // fins stand 120 degrees apart with none left pointing along +y.
        const float turn = glm::two_pi<float>() * float(fin) / 3 + glm::half_pi<float>();
        rocket.transform = glm::rotate(Mat4(1), turn, Vec3(0, 0, 1));
        rocket.AddRoundedBox({0, kBodyRadius + 0.2f, tail + 0.22f}, {0.07f, 0.42f, 0.5f}, 0.03f, 2, trim);
    }
    // A round window on the side that faces the player as the rocket dives.
    rocket.transform = glm::rotate(Mat4(1), glm::half_pi<float>(), Vec3(1, 0, 0));
    rocket.AddCylinder({0, kBodyRadius - 0.02f, -0.15f}, 0.17f, 0.08f, kSides, kWindowRim);
    rocket.AddCylinder({0, kBodyRadius + 0.01f, -0.15f}, 0.12f, 0.06f, kSides, kWindow);
    rocket.transform = Mat4(1);
    return rocket.Build("Rocket");
}

// Made on the first call and then shared by every rocket, so changing a property on the returned
// material changes them all.
std::shared_ptr<Material> Lacquered() {
    static std::shared_ptr<Material> material = [] {
        auto paint = Material::Create("Lit", Vec4(1));
        paint->name = "Rocket";
        paint->SetFloat("_Glossiness", 0.85f);
        paint->SetFloat("_Specular", 1.1f);
        paint->SetFloat("_Rim", 0.4f);
        return paint;
    }();
    return material;
}

std::shared_ptr<Material> Glow(Material::Blend blend) {
    static std::map<int, std::shared_ptr<Material>> cache;
    // A blend mode asked for the first time gets an empty pointer from the map, and the reference
    // lets the block below fill that entry in place.
    auto& material = cache[int(blend)];
    if (!material) {
        material = std::make_shared<Material>("Particle");
        material->name = "RocketGlow";
        material->SetInt("_Shape", kSoftDot);
        material->blend = blend;
        // Particles overlap one another; writing depth would let a near one cut out those behind
        // it instead of blending with them.
        material->depthWrite = false;
        material->cull = Material::Cull::Off;
    }
    return material;
}

/// The flame out of the nozzle: hot, short-lived and bright, left behind in the world as the rocket moves on.
void AddFlame(Node& rocket) {
    Node& nozzle = rocket.AddChild("Flame");
    // Measured in the root's units, since the flame is not a child of the scaled model: changing
    // kModelScale does not move it.
    nozzle.SetLocalPosition({0, 0, -kBodyLength * 0.5f - 0.2f});
    nozzle.SetLocalEuler({90, 0, 0});  // the cone opens along its up, which this turns backward
    auto& flame = nozzle.Add<ParticleSystem>();
    flame.material = Glow(Material::Blend::Additive);
    flame.main.startLifetime = {0.12f, 0.25f};
    flame.main.startSpeed = {4, 7};
    flame.main.startSize = {0.35f, 0.6f};
    flame.main.startColor = ColorRange::RandomBetweenTwoColors({1, 0.85f, 0.3f, 1}, {1, 0.45f, 0.1f, 1});
    flame.main.simulationSpace = ParticleSystem::Space::World;
    // With lives of at most 0.25 seconds, this keeps no more than about 23 flame particles alive
    // at once.
    flame.emission.rateOverTime = 90;
    flame.shape.shape = ParticleSystem::Shape::Cone;
    flame.shape.radius = 0.1f;
    flame.shape.angle = 12;
    flame.overLifetime.endSize = 0.2f;
    flame.overLifetime.fadeOut = 0.5f;

    Node& trail = rocket.AddChild("Trail");
    trail.SetLocalPosition({0, 0, -kBodyLength * 0.5f - 0.3f});
    trail.SetLocalEuler({90, 0, 0});
    auto& smoke = trail.Add<ParticleSystem>();
    // Smoke needs alpha blending: additive light can only brighten what lies behind it, so grey
    // puffs would wash out over a pale board.
    smoke.material = Glow(Material::Blend::Alpha);
    smoke.main.startLifetime = {0.5f, 0.8f};
    smoke.main.startSpeed = {0.4f, 1.2f};
    smoke.main.startSize = {0.3f, 0.5f};
    smoke.main.startColor = ColorRange::RandomBetweenTwoColors({1, 1, 1, 0.55f}, {0.85f, 0.85f, 0.9f, 0.45f});
    smoke.main.simulationSpace = ParticleSystem::Space::World;
    smoke.emission.rateOverTime = 45;
    smoke.shape.shape = ParticleSystem::Shape::Cone;
    smoke.shape.radius = 0.15f;
    smoke.shape.angle = 20;
    smoke.overLifetime.endSize = 2.2f;
    smoke.overLifetime.fadeIn = 0.1f;
    smoke.overLifetime.fadeOut = 0.6f;
    smoke.overLifetime.drag = 1.5f;
}

}  // namespace

Template RocketTemplate(bool loadout) {
    // The flag is captured by value, so the template stays valid after this call returns and can
    // dress any number of roots.
    return [loadout](Node& root) {
        Node& model = root.AddChild("Model");
        model.SetLocalScale(Vec3(kModelScale));
        const Vec4 trim = loadout ? Vec4(1, 0.72f, 0.12f, 1) : Vec4(0.92f, 0.18f, 0.16f, 1);
        model.Add<MeshFilter>(RocketMesh(trim));
        model.Add<MeshRenderer>(Lacquered());
        AddFlame(root);
        auto& rocket = root.Add<BlockProjectile>();
        rocket.hitFx = RocketHitEffect;
    };
}

void RocketHitEffect(Node& root) {
    auto& flash = root.Add<ParticleSystem>();
    flash.material = Glow(Material::Blend::Additive);
    flash.main.loop = false;
    flash.main.duration = 0.1f;
    flash.main.startLifetime = {0.18f, 0.25f};
    flash.main.startSpeed = {0, 0.5f};
    flash.main.startSize = {2.8f, 3.4f};
    flash.main.startColor = ColorRange({1, 0.9f, 0.55f, 1});
    // No steady stream: the two particles of the burst at time 0 are the whole flash, and without
    // looping it fires once. The sparks and the smoke below work the same way, with 28 and 12
    // particles.
    flash.emission.rateOverTime = 0;
    flash.emission.bursts = {{0, 2}};
    flash.shape.shape = ParticleSystem::Shape::Point;
    flash.overLifetime.endSize = 1.6f;
    flash.overLifetime.fadeOut = 0.7f;

    Node& sparksNode = root.AddChild("Sparks");
    auto& sparks = sparksNode.Add<ParticleSystem>();
    sparks.material = Glow(Material::Blend::Additive);
    sparks.main.loop = false;
    sparks.main.duration = 0.15f;
    sparks.main.startLifetime = {0.35f, 0.7f};
    sparks.main.startSpeed = {5, 10};
    sparks.main.startSize = {0.18f, 0.34f};
    sparks.main.startColor = ColorRange::RandomBetweenTwoColors({1, 0.8f, 0.25f, 1}, {1, 0.4f, 0.15f, 1});
    sparks.main.gravityModifier = 1.4f;
    sparks.main.simulationSpace = ParticleSystem::Space::World;
    sparks.emission.rateOverTime = 0;
    sparks.emission.bursts = {{0, 28}};
    sparks.shape.shape = ParticleSystem::Shape::Hemisphere;
    sparks.shape.radius = 0.3f;
    sparks.overLifetime.endSize = 0.3f;
    sparks.overLifetime.drag = 1.2f;

    Node& smokeNode = root.AddChild("Smoke");
    auto& smoke = smokeNode.Add<ParticleSystem>();
    smoke.material = Glow(Material::Blend::Alpha);
    smoke.main.loop = false;
    smoke.main.duration = 0.2f;
    // The longest lives of the landing: the last puff fades 1.1 seconds after the burst, so the
    // node must stay at least that long for the effect to finish.
    smoke.main.startLifetime = {0.7f, 1.1f};
    smoke.main.startSpeed = {1, 2.5f};
    smoke.main.startSize = {0.8f, 1.3f};
    smoke.main.startColor = ColorRange::RandomBetweenTwoColors({0.95f, 0.95f, 0.95f, 0.7f}, {0.7f, 0.7f, 0.75f, 0.6f});
    smoke.main.simulationSpace = ParticleSystem::Space::World;
    smoke.emission.rateOverTime = 0;
    smoke.emission.bursts = {{0, 12}};
    smoke.shape.shape = ParticleSystem::Shape::Hemisphere;
    smoke.shape.radius = 0.5f;
    smoke.overLifetime.endSize = 2.5f;
    smoke.overLifetime.fadeIn = 0.05f;
    smoke.overLifetime.fadeOut = 0.6f;
    smoke.overLifetime.drag = 2;
}
