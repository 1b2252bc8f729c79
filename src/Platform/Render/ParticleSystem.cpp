/*
 * Simulates particles on the CPU and rebuilds their camera-facing quads at each draw. OnUpdate
 * passes the frame's time to Simulate, which moves the living, emits new ones through EmitFor,
 * Emit and Spawn, then refits the bounds. Particles are stored in the node's space or in world
 * space, depending on the simulation space, and WorldPosition hides the difference from bounds and
 * drawing. Draw turns them into world-space corners in one mesh whose index buffer is kept between
 * frames.
 */
#include "Platform/Render/ParticleSystem.h"

#include <numbers>
#include <random>

#include "Platform/Core/Time.h"
#include "Platform/Render/Graphics.h"
#include "Platform/Render/Material.h"
#include "Platform/Scene/Node.h"

namespace {
constexpr float kGravity = 9.81f;
// A cycle shorter than this would make a looping system spin in one step.
constexpr float kShortestCycle = 0.05f;

// Effects draw their own dice: how many sparks fly must not change the game's random sequence.
std::minstd_rand& Dice() {
    // One generator with a fixed seed serves every system, so a system's results depend on what
    // the others have drawn before it.
    static std::minstd_rand dice(0x5eed);
    return dice;
}
float Pick(const FloatRange& r) {
    // A constant range uses up no random number. Ends given in reverse order are sorted below, as
    // the distribution needs min <= max.
    if (r.min == r.max) return r.min;
    return std::uniform_real_distribution<float>(std::min(r.min, r.max), std::max(r.min, r.max))(Dice());
}
float Unit() { return std::uniform_real_distribution<float>(0.f, 1.f)(Dice()); }
Vec4 Pick(const ColorRange& r) { return r.a == r.b ? r.a : glm::mix(r.a, r.b, Unit()); }

Vec3 RandomDirection() {
    // Equal steps in height cut equal areas from a sphere, so an even z gives even directions
    // without crowding at the poles. For z = 0.6 the ring's radius s is 0.8; the max keeps
    // rounding from handing sqrt a negative number.
    const float z = Unit() * 2 - 1, a = Unit() * float(2 * std::numbers::pi);
    const float s = std::sqrt(std::max(0.f, 1 - z * z));
    return {s * std::cos(a), z, s * std::sin(a)};
}

const std::shared_ptr<Material>& DefaultMaterial() {
    // Built once and shared by every system that keeps the default, so editing it changes them
    // all.
    static std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Particle");
        m->name = "Default particle";
        m->blend = Material::Blend::Alpha;
        m->depthWrite = false;
        m->cull = Material::Cull::Off;
        return m;
    }();
    return material;
}
}  // namespace

ParticleSystem::ParticleSystem() {
    castShadows = false;
    drawsThroughGraphics = true;
    material = DefaultMaterial();
}

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    if (main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Playing again while playing does not restart the cycle. After a stop, the clock, bursts and
    // start delay begin afresh, and particles still alive stay.
    if (_playing) return;
    _playing = true;
    _time = 0;
    _emitDebt = 0;
    _nextBurst = 0;
    _delay = Pick(main.startDelay);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
    // What exceeds the limit is dropped, not postponed: with 495 alive and a limit of 500,
    // Emit(10) makes 5.
    for (int i = 0; i < count && int(_particles.size()) < main.maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Vec3 position(0), direction(0, 1, 0);
    switch (shape.shape) {
        case Shape::Point: direction = RandomDirection(); break;
        case Shape::Sphere:
            direction = RandomDirection();
            // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a
            // draw of 0.125 lands at half the radius.
            position = direction * shape.radius * std::cbrt(Unit());
            break;
        case Shape::Hemisphere:
            direction = RandomDirection();
            direction.y = std::abs(direction.y);
            position = direction * shape.radius * std::cbrt(Unit());
            break;
        case Shape::Cone: {
            // The square root spreads points evenly over the base disc, since area grows with the
            // radius squared. The same angle serves the direction below, so particles lean
            // outwards from the axis.
            const float a = Unit() * float(2 * std::numbers::pi), r = shape.radius * std::sqrt(Unit());
            position = {r * std::cos(a), 0, r * std::sin(a)};
            const float tilt = glm::radians(shape.angle) * std::sqrt(Unit());
            direction = {std::sin(tilt) * std::cos(a), std::cos(tilt), std::sin(tilt) * std::sin(a)};
            break;
        }
        case Shape::Box:
            position = (Vec3(Unit(), Unit(), Unit()) - 0.5f) * shape.boxSize;
            direction = {0, 1, 0};
            break;
    }
    Particle p;
    p.position = position;
    p.velocity = direction * Pick(main.startSpeed);
    if (main.simulationSpace == Space::World) {
        const Mat4& toWorld = node().LocalToWorld();
        p.position = Vec3(toWorld * Vec4(position, 1));
        // The zero w leaves out the node's translation; its rotation and scale still act on the
        // speed.
        p.velocity = Vec3(toWorld * Vec4(p.velocity, 0));
    }
    p.age = 0;
    // The floor keeps the age / lifetime in Draw from dividing by zero.
    p.lifetime = std::max(Pick(main.startLifetime), 0.01f);
    p.size = Pick(main.startSize);
    p.rotation = Pick(main.startRotation);
    p.spin = Pick(overLifetime.rotationSpeed);
    p.color = Pick(main.startColor);
    _particles.push_back(p);
}

void ParticleSystem::OnUpdate() { Simulate(main.useUnscaledTime ? Time::RealDelta() : Time::Delta()); }

void ParticleSystem::Simulate(float seconds) {
    // A paused clock gives a zero step, which leaves particles and bounds as they were.
    if (seconds <= 0) return;
    // The living move first, so that particles born in this step start at age 0.
    Move(seconds);
    if (_playing) EmitFor(seconds);
    // The box that culling and sorting use.
    const Mat4& toWorld = node().LocalToWorld();
    _bounds = {node().Position(), Vec3(0)};
    float largest = 0;
    for (auto& p : _particles) {
        _bounds.Encapsulate(WorldPosition(p, toWorld));
        // Padding by the full size covers a quad at any rotation: one of size 0.6 reaches about
        // 0.42 from its centre to a corner.
        largest = std::max(largest, p.size * std::max(overLifetime.endSize, 1.f));
    }
    _bounds.extents += Vec3(largest);
}

void ParticleSystem::Move(float seconds) {
    Vec3 gravity(0, -kGravity * main.gravityModifier, 0);
    // Local particles are later turned by the node, so gravity is turned back first to end up
    // pointing down in the world.
    if (main.simulationSpace == Space::Local) gravity = glm::inverse(node().Rotation()) * gravity;
    // Drag 2 over 0.1 seconds keeps 0.8 of the velocity. Clamping at 0 makes a long step stop a
    // particle instead of reversing it.
    const float keep = std::max(0.f, 1 - overLifetime.drag * seconds);
    size_t alive = 0;
    for (auto& p : _particles) {
        p.age += seconds;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
        // Survivors slide down over the dead in place and keep their order; the write index never
        // passes the one being read.
        _particles[alive++] = p;
    }
    _particles.resize(alive);
}

// The bursts due in this step, then the steady rate; a looping system starts its cycle again.
void ParticleSystem::EmitFor(float seconds) {
    float step = seconds;
    if (_delay > 0) {
        // A delay that ends mid-step leaves the rest for emission: 0.3 of delay in a step of 0.5
        // leaves 0.2.
        const float wait = std::min(_delay, step);
        _delay -= wait;
        step -= wait;
    }
    const float duration = std::max(main.duration, kShortestCycle);
    while (step > 0 && _playing) {
        // Splits the step at the cycle's end. With duration 1, time 0.9 and a step of 0.25, it
        // uses 0.1, wraps, and spends 0.15 in the next cycle if looping. The inner max covers a
        // duration shortened below the current time.
        const float used = std::min(step, std::max(duration - _time, 0.f));
        const float end = _time + used;
        // Stops at the first burst not yet due, so bursts must be listed in order of time. While
        // emission is off they are passed over, not saved for later.
        for (; _nextBurst < emission.bursts.size() && emission.bursts[_nextBurst].time <= end; ++_nextBurst)
            if (emission.enabled) Emit(emission.bursts[_nextBurst].count);
        if (emission.enabled) {
            // Carries the fraction between steps: rate 10 at 0.016 seconds adds 0.16 a step, so
            // the seventh reaches 1.12, emits one and keeps 0.12.
            _emitDebt += emission.rateOverTime * used;
            const int whole = int(_emitDebt);
            _emitDebt -= float(whole);
            Emit(whole);
        }
        _time = end;
        step -= used;
        if (_time >= duration) {
            _time = 0;
            _nextBurst = 0;
            _playing = main.loop;
        }
    }
}

Vec3 ParticleSystem::WorldPosition(const Particle& p, const Mat4& toWorld) const {
    return main.simulationSpace == Space::World ? p.position : Vec3(toWorld * Vec4(p.position, 1));
}

bool ParticleSystem::WorldBounds(Bounds& bounds) const {
    // Otherwise the box is the one from the last Simulate.
    if (_particles.empty()) return false;
    bounds = _bounds;
    return true;
}

int ParticleSystem::RenderQueue() const { return material ? material->RenderQueue() : kTransparent; }

void ParticleSystem::Draw(const DrawContext& context) {
    if (_particles.empty() || !material || context.shadowPass) return;
    const size_t count = _particles.size();
    const Mat4 cameraToWorld = glm::inverse(context.view);
    // The first two columns of the inverse view matrix are the camera's right and up axes in world
    // space.
    const Vec3 right = Vec3(cameraToWorld[0]), up = Vec3(cameraToWorld[1]);
    const Mat4& toWorld = node().LocalToWorld();
    auto& positions = _quads.EditPositions();
    auto& colors = _quads.EditColors();
    positions.resize(count * 4);
    colors.resize(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const Particle& p = _particles[i];
        // Stays below 1, because Move removes a particle once its age reaches its lifetime.
        const float t = p.age / p.lifetime;
        float alpha = 1;
        if (overLifetime.fadeIn > 0) alpha *= Math::Clamp01(t / overLifetime.fadeIn);
        // With fadeOut 0.3, a particle at t = 0.85 has half its alpha left. Both fades multiply
        // where they overlap.
        if (overLifetime.fadeOut > 0) alpha *= Math::Clamp01((1 - t) / overLifetime.fadeOut);
        const float half = p.size * Math::Lerp(1, overLifetime.endSize, t) * 0.5f;
        const float angle = glm::radians(p.rotation);
        const Vec3 r = (right * std::cos(angle) + up * std::sin(angle)) * half;
        const Vec3 u = (up * std::cos(angle) - right * std::sin(angle)) * half;
        const Vec3 c = WorldPosition(p, toWorld);
        // The corner order must match the uvs and indices below: bottom left, top left, top right,
        // bottom right.
        positions[i * 4 + 0] = c - r - u;
        positions[i * 4 + 1] = c - r + u;
        positions[i * 4 + 2] = c + r + u;
        positions[i * 4 + 3] = c + r - u;
        const Vec4 color(p.color.r, p.color.g, p.color.b, p.color.a * alpha);
        for (int k = 0; k < 4; ++k) colors[i * 4 + size_t(k)] = color;
    }
    // Corners and triangles only change with the number of particles.
    if (_quads.Uvs().size() < count * 4) {
        // Room for twice the count, at least 32 quads, makes rebuilds rare as the number climbs.
        const size_t capacity = std::max(count, size_t(16)) * 2;
        std::vector<Vec2> uvs(capacity * 4);
        std::vector<uint32_t> indices(capacity * 6);
        for (size_t i = 0; i < capacity; ++i) {
            uvs[i * 4 + 0] = {0, 0};
            uvs[i * 4 + 1] = {0, 1};
            uvs[i * 4 + 2] = {1, 1};
            uvs[i * 4 + 3] = {1, 0};
            const uint32_t b = uint32_t(i * 4);
            const uint32_t quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::copy(quad, quad + 6, indices.begin() + long(i * 6));
        }
        _quads.SetUvs(std::move(uvs));
        _quads.SetIndices(std::move(indices));
    }
    // The index buffer usually covers more quads than are alive; this limits the draw to those
    // with corners written above.
    _quads.SetSubMeshes({{0, uint32_t(count * 6)}});
    // The corners are already in world space, hence the identity matrix.
    Graphics::DrawMesh(context, _quads, 0, *material, Mat4(1), nullptr, false);
}
