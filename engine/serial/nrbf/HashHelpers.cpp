/*
 * Picks bucket counts from a table of primes first and by trial division past the table's end.
 * ExpandPrime doubles a size and hands it to GetPrime, which turns to IsPrime once the table is
 * exhausted, so a table growing from empty goes through 3, 7, 17 and 37.
 */
#include "engine/serial/nrbf/HashHelpers.h"

#include <array>
#include <stdexcept>

namespace eng::nrbf {

namespace {

constexpr int HASH_PRIME = 101;
constexpr int MAX_PRIME_ARRAY_LENGTH = 0x7FEFFFFD;
constexpr std::array<int, 72> PRIMES = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

}  // namespace

bool HashHelpers::IsPrime(int candidate) {
    if ((candidate & 1) == 0) {
        return candidate == 2;
    }
    // The 64-bit divisor keeps divisor * divisor from overflowing for candidates near the top of
    // int.
    for (long long divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) {
            return false;
        }
    }
    return true;
}

int HashHelpers::GetPrime(int min) {
    if (min < 0) {
        throw std::invalid_argument("GetPrime: negative size");
    }
    for (int prime : PRIMES) {
        if (prime >= min) {
            return prime;
        }
    }
    // Setting the low bit starts the search on an odd number, so steps of two skip the even ones.
    // Primes one above a multiple of 101 are passed over.
    for (int i = min | 1; i < 0x7FFFFFFF; i += 2) {
        if (IsPrime(i) && (i - 1) % HASH_PRIME != 0) {
            return i;
        }
    }
    return min;
}

int HashHelpers::ExpandPrime(int oldSize) {
    // Doubling in 64 bits keeps the result exact, so a size past the limit is capped below instead
    // of wrapping negative.
    long long newSize = 2LL * oldSize;
    if (newSize > MAX_PRIME_ARRAY_LENGTH && MAX_PRIME_ARRAY_LENGTH > oldSize) {
        return MAX_PRIME_ARRAY_LENGTH;
    }
    return GetPrime(static_cast<int>(newSize));
}

}  // namespace eng::nrbf
