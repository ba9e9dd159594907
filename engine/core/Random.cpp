#include "engine/core/Random.h"

#include <cmath>

namespace eng {

namespace {
std::mt19937 g_generator(0);
}

void Random::InitState(std::uint32_t seed) {
    g_generator.seed(seed);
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
