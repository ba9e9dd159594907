#pragma once

#include <random>

// A random integer below a bound, from one generator shared by the whole game.
class RandomHelper {
public:
    RandomHelper() = delete;

    // A uniform integer in [0, maxValue); throws std::out_of_range for a bound below 1.
    static int GetRandomInt(int maxValue);

private:
    static std::mt19937& Generator();
};
