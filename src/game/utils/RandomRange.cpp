#include "game/utils/RandomRange.h"

#include "nodus/base/Random.h"

namespace Assets::Scripts::Utils {

namespace RandomRangeDraws {

template <class Draw> std::int32_t Range(Draw&& next, std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The generator yields [0, 2^31 - 1); draws above the last whole multiple of the span are drawn again, so
    // every value is equally likely.
    constexpr std::uint32_t Count = 0x7FFFFFFFu;
    const std::uint32_t limit = Count - Count % span;
    std::uint32_t draw = 0;
    do {
        draw = static_cast<std::uint32_t>(next());
    } while (draw >= limit);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float Value(std::int32_t next) {
    // The largest draw is 2^31 - 2, which gives 1.
    return static_cast<float>(static_cast<double>(next) / 2147483646.0);
}

} // namespace RandomRangeDraws

std::int32_t RandomRange(std::int32_t minInclusive, std::int32_t maxExclusive) {
    return RandomRangeDraws::Range([] { return Nodus::Random::GetRandom(); }, minInclusive, maxExclusive);
}

float RandomValue() {
    return RandomRangeDraws::Value(Nodus::Random::GetRandom());
}

std::int32_t RandomRange(Nodus::Random& random, std::int32_t minInclusive, std::int32_t maxExclusive) {
    return RandomRangeDraws::Range([&] { return random.Next(); }, minInclusive, maxExclusive);
}

float RandomValue(Nodus::Random& random) {
    return RandomRangeDraws::Value(random.Next());
}

} // namespace Assets::Scripts::Utils
