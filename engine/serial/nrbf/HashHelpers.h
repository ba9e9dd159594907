#pragma once

namespace eng::nrbf {

/// The bucket-count rule of the platform's hash tables, so that dictionaries we build record the
/// same hash size the platform's own would.
class HashHelpers {
public:
    /// The smallest bucket count the platform picks for at least `min` entries.
    static int GetPrime(int min);
    /// The bucket count the platform grows to from `oldSize` entries.
    static int ExpandPrime(int oldSize);
    /// Whether `candidate` is prime.
    static bool IsPrime(int candidate);
};

}  // namespace eng::nrbf
