#include "frame/visuals/RandomHelper.h"

#include <stdexcept>

#include "engine/core/Random.h"

int RandomHelper::GetRandomInt(int maxValue) {
    if (maxValue <= 0) {
        throw std::out_of_range("Maximum value must be greater than 0. (Parameter 'maxValue')");
    }
    std::uniform_int_distribution<int> distribution(0, maxValue - 1);
    return distribution(Generator());
}

std::mt19937& RandomHelper::Generator() {
    // Follows the engine's seed, so a seeded run repeats its draws.
    static eng::SeededGenerator generator;
    return generator.Get();
}
