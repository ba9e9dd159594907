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
    /// A seed for a fresh generator of one's own: from the system until InitState is called, then the
    /// next of a sequence that the seed fixes, so a seeded run repeats its per-draw generators too.
    static std::uint32_t FreshSeed();
    /// Counts the InitState calls (0 before the first), so a long-lived generator knows to reseed.
    static std::uint32_t Epoch();
};

/// A long-lived generator of one's own that reseeds from Random::FreshSeed whenever the engine's
/// generator was reseeded since its last draw.
class SeededGenerator {
public:
    std::mt19937& Get();
    /// Seeds it directly; it keeps this seed until the engine's generator is reseeded.
    void Seed(std::uint32_t seed);

private:
    std::mt19937 _generator;
    std::uint32_t _epoch = 0;
    bool _seeded = false;
};

}  // namespace eng
