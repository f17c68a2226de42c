#include "game/utils/RandomRange.h"

#include "nodus/base/Random.h"

namespace Assets::Scripts::Utils {

std::int32_t RandomRange(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The generator yields [0, 2^31 - 1); draws above the last whole multiple of the span are drawn again, so
    // every value is equally likely.
    constexpr std::uint32_t Count = 0x7FFFFFFFu;
    const std::uint32_t limit = Count - Count % span;
    std::uint32_t draw = 0;
    do {
        draw = static_cast<std::uint32_t>(Nodus::Random::GetRandom());
    } while (draw >= limit);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float RandomValue() {
    // The largest draw is 2^31 - 2, which gives 1.
    const auto draw = static_cast<double>(Nodus::Random::GetRandom());
    return static_cast<float>(draw / 2147483646.0);
}

} // namespace Assets::Scripts::Utils
