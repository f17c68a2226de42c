/*
 * Produces repeatable pseudo-random integers from small generators, each holding one 64-bit state.
 * The creation counter and the generator behind GetRandom sit together in Shared, so Reset can
 * replace both at once.
 */
#include "nodus/base/Random.h"

namespace Nodus {

namespace {

constexpr std::uint64_t Multiplier = 6364136223846793005ull;
constexpr std::uint64_t Increment = 1442695040888963407ull;
constexpr std::uint32_t Excluded = 0x7FFFFFFFu;

std::uint64_t ToSeed(std::int32_t seed) {
    // Going through 32 unsigned bits avoids sign extension: -1 becomes 4294967295.
    return static_cast<std::uint32_t>(seed);
}

// Wraps instead of overflowing after 2^31 instances.
std::int32_t NextId(std::int32_t& id) {
    id = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) + 1u);
    return id;
}

} // namespace

struct Random::Shared {
    // NextId increments before it returns, so the first instance gets 2.
    std::int32_t mId = 1;
    Generator mRandom{ToSeed(0)};
};

Random::Generator::Generator(std::uint64_t seed) {
    Step();
    mState += seed;
    Step();
}

std::uint32_t Random::Generator::Step() {
    const std::uint64_t old = mState;
    mState = old * Multiplier + Increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // A rotation of 0 would shift left by 32, which is undefined; the mask turns that into 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::int32_t Random::Generator::Next() {
    // 31 bits give [0, 2^31 - 1]; the top value is redrawn to keep the range open.
    std::uint32_t value;
    do {
        value = Step() >> 1u;
    } while (value == Excluded);
    return static_cast<std::int32_t>(value);
}

Random::Shared& Random::GetShared() {
    // Each thread has its own counter and generator, so Reset affects the calling thread alone.
    thread_local Shared shared;
    return shared;
}

Random::Random() : mRand(ToSeed(NextId(GetShared().mId))) {}

Random::Random(std::int32_t seed) : mRand(ToSeed(seed)) {}

std::int32_t Random::Next() {
    return mRand.Next();
}

std::int32_t Random::GetRandom() {
    return GetShared().mRandom.Next();
}

void Random::Reset() {
    GetShared() = Shared{};
}

} // namespace Nodus
