#pragma once

#include <cstdint>
#include <random>

/// The game's one source of randomness, seeded at start so that a seed and a list of touches replay the same game.
class Random {
public:
    static void Seed(uint64_t seed) { Engine().seed(seed); }

    /// A float in [min, max].
    static float Range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(Engine()); }
    /// An int in [min, max): the upper end is excluded, as indexes want.
    static int Range(int min, int max) {
        return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(Engine());
    }
    /// A float in [0, 1].
    static float Value() { return Range(0.f, 1.f); }

    static std::mt19937_64& Engine() {
        static std::mt19937_64 engine(20261229);
        return engine;
    }
};
