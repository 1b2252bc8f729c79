#pragma once

#include <memory>
#include <vector>

#include "Platform/Render/Mesh.h"
#include "Platform/Render/Renderable.h"

class Material;

/// A float picked anew for each particle, evenly between `min` and `max` (equal ends: a constant).
struct FloatRange {
    float min = 0, max = 0;
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float low, float high) : min(low), max(high) {}
};

/// A colour picked for each particle: constant, or a random blend of two colours.
struct ColorRange {
    Vec4 a{1}, b{1};
    ColorRange(Vec4 color = Vec4(1)) : a(color), b(color) {}
    static ColorRange RandomBetweenTwoColors(Vec4 first, Vec4 second) {
        ColorRange r(first);
        r.b = second;
        return r;
    }
};

/// Small bright things that are born, fly and fade: sparks, chips, confetti. Simulated on the CPU with the scene's
/// clock in each update, drawn as quads that face the camera.
///
/// Emission shapes point along the node's up (+y): a cone opens upwards, a hemisphere bulges upwards.
class ParticleSystem : public Renderable {
public:
    enum class Space { Local, World };
    enum class Shape { Point, Sphere, Hemisphere, Cone, Box };

    struct MainModule {
        float duration = 1;
        bool loop = true;
        bool playOnAwake = true;
        FloatRange startDelay{0};
        FloatRange startLifetime{1};
        FloatRange startSpeed{4};
        FloatRange startSize{0.3f};
        FloatRange startRotation{0};  // degrees
        ColorRange startColor;
        /// Times the world's gravity (9.81 down).
        float gravityModifier = 0;
        Space simulationSpace = Space::Local;
        int maxParticles = 500;
        /// Real time instead of the scene's scaled time (effects that play over a paused game).
        bool useUnscaledTime = false;
    } main;

    struct Burst {
        float time = 0;
        int count = 10;
    };
    struct EmissionModule {
        bool enabled = true;
        /// Particles per second while playing.
        float rateOverTime = 10;
        std::vector<Burst> bursts;
    } emission;

    struct ShapeModule {
        Shape shape = Shape::Cone;
        float radius = 0.25f;
        float angle = 25;  // the cone's half angle in degrees
        Vec3 boxSize{1};
    } shape;

    struct OverLifetime {
        /// Size at the end of life, as a multiple of the start size (linear in between).
        float endSize = 1;
        /// Fractions of the life spent fading in at the start and out at the end.
        float fadeIn = 0;
        float fadeOut = 0.3f;
        FloatRange rotationSpeed{0};  // degrees per second
        /// Speed lost per second, as a fraction.
        float drag = 0;
    } overLifetime;

    /// What draws the particles: by default the "Particle" shader, alpha blended, soft round dots.
    std::shared_ptr<Material> material;

    ParticleSystem();

    void Play();
    /// Stops emitting; the living particles fly on unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    bool IsPlaying() const { return _playing; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    /// Makes `count` particles at once, playing or not.
    void Emit(int count);
    int ParticleCount() const { return int(_particles.size()); }
    /// Advances the simulation by `seconds` (the update does this with the frame's time).
    void Simulate(float seconds);

    void Draw(const DrawContext& context) override;
    int RenderQueue() const override;
    bool WorldBounds(Bounds& bounds) const override;
    const void* BatchKey() const override { return material.get(); }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, rotation, spin;
        Vec4 color;
    };
    void Spawn();
    void Move(float seconds);
    void EmitFor(float seconds);
    Vec3 WorldPosition(const Particle& p, const Mat4& toWorld) const;

    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0, _delay = 0, _emitDebt = 0;
    size_t _nextBurst = 0;
    Bounds _bounds;
    Mesh _quads{"Particles"};
};
