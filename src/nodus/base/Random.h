#pragma once

#include <cstdint>

namespace Nodus {

// Pseudo-random integers in [0, 2^31 - 1). Each instance is seeded from a creation
// counter (2, 3, 4, ... in order of creation), so objects that own one replay the
// same choices when they are made in the same order; GetRandom draws from one
// shared generator seeded with 0.
class Random {
public:
    Random();
    // A generator with the given seed, outside the creation count.
    explicit Random(std::int32_t seed);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;
    Random(Random&&) = default;
    Random& operator=(Random&&) = default;

    std::int32_t Next();

    static std::int32_t GetRandom();

    // Puts the creation counter back to its start and reseeds the shared generator,
    // as at application start; for tests.
    static void Reset();

private:
    // PCG32 (XSH RR): small, fast and the same on every platform.
    class Generator {
    public:
        explicit Generator(std::uint64_t seed);
        std::int32_t Next();

    private:
        std::uint32_t Step();

        std::uint64_t mState = 0;
    };

    struct Shared;
    static Shared& GetShared();

    Generator mRand;
};

} // namespace Nodus
