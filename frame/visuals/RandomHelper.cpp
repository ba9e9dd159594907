#include "frame/visuals/RandomHelper.h"

#include <stdexcept>

int RandomHelper::GetRandomInt(int maxValue) {
    if (maxValue <= 0) {
        throw std::out_of_range("Maximum value must be greater than 0. (Parameter 'maxValue')");
    }
    std::uniform_int_distribution<int> distribution(0, maxValue - 1);
    return distribution(Generator());
}

std::mt19937& RandomHelper::Generator() {
    // Made on first use, seeded from the system like a fresh generator would be.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
