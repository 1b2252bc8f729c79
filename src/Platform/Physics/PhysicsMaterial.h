#pragma once

/// How the values of two touching materials are combined. When the two colliders ask for different modes, the later
/// one in this list wins.
enum class PhysicsCombine { Average, Minimum, Multiply, Maximum };

/// The surface of a collider: how much it holds back a body that slides along it, and how much it bounces.
struct PhysicsMaterial {
    float staticFriction = 0.6f;
    float dynamicFriction = 0.6f;
    float bounciness = 0;
    PhysicsCombine frictionCombine = PhysicsCombine::Average;
    PhysicsCombine bounceCombine = PhysicsCombine::Average;

    /// Combines one value of two materials with their modes.
    static float Combine(float a, PhysicsCombine modeA, float b, PhysicsCombine modeB) {
        switch (modeA > modeB ? modeA : modeB) {
            case PhysicsCombine::Average: return (a + b) * 0.5f;
            case PhysicsCombine::Minimum: return a < b ? a : b;
            case PhysicsCombine::Multiply: return a * b;
            case PhysicsCombine::Maximum: return a > b ? a : b;
        }
        return a;
    }
};
