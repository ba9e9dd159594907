#include "engine/core/Random.h"

#include <cmath>

namespace eng {

namespace {
std::mt19937 g_generator(0);
std::uint32_t g_epoch = 0;
std::uint64_t g_freshState = 0;

// splitmix64: each call gives the next well-mixed value of the sequence its state starts.
std::uint64_t NextMixed(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    g_generator.seed(seed);
    ++g_epoch;
    // Kept apart from the shared generator's own sequence, so fresh generators do not shift its draws.
    g_freshState = (static_cast<std::uint64_t>(seed) << 32) ^ 0x5eedf00dull;
}

std::uint32_t Random::FreshSeed() {
    if (g_epoch == 0) return std::random_device{}();
    return static_cast<std::uint32_t>(NextMixed(g_freshState) >> 32);
}

std::uint32_t Random::Epoch() {
    return g_epoch;
}

std::mt19937& SeededGenerator::Get() {
    if (!_seeded || _epoch != Random::Epoch()) {
        _generator.seed(Random::FreshSeed());
        _epoch = Random::Epoch();
        _seeded = true;
    }
    return _generator;
}

void SeededGenerator::Seed(std::uint32_t seed) {
    _generator.seed(seed);
    _epoch = Random::Epoch();
    _seeded = true;
}

std::mt19937& Random::Generator() {
    return g_generator;
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 gives both ends included.
    std::uint32_t bits = g_generator() >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(g_generator);
}

}  // namespace eng
