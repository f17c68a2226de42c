#pragma once

#include <cstdint>

namespace Nodus {
class Random;
}

namespace Assets::Scripts::Utils {

// An integer drawn uniformly from [minInclusive, maxExclusive) of the framework's shared generator; with no
// integer in the range, minInclusive.
std::int32_t RandomRange(std::int32_t minInclusive, std::int32_t maxExclusive);

// A number drawn uniformly from [0, 1], both ends included, of the same generator.
float RandomValue();

// The same draws from a generator of the caller's own.
std::int32_t RandomRange(Nodus::Random& random, std::int32_t minInclusive, std::int32_t maxExclusive);
float RandomValue(Nodus::Random& random);

} // namespace Assets::Scripts::Utils
