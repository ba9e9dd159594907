#pragma once

#include <cstdint>
#include <random>

namespace eng {

/// The engine's shared random generator (seeded at start-up so headless runs repeat).
class Random {
public:
    /// Reseeds the shared generator.
    static void InitState(std::uint32_t seed);
    /// Uniform float in [min, max], both included.
    static float Range(float min, float max);
    /// Uniform integer in [min, max): `max` excluded; returns `min` when max <= min.
    static int Range(int min, int max);
    /// Uniform float in [0, 1], both included.
    static float Value();
    /// The shared generator, for distributions of one's own.
    static std::mt19937& Generator();
};

}  // namespace eng
