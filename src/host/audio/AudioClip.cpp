/*
 * Derives a clip's sample count from its length and frequency, and registers both as fields
 * content can set by name.
 */
#include "host/audio/AudioClip.h"

#include "host/content/ClassTableFields.h"

#include <cmath>
#include <limits>

namespace Host {

int AudioClip::samples() const {
    // Negated, so a NaN length also gives 0.
    if (!(length > 0.0f) || frequency <= 0) return 0;
    const double count = std::floor(static_cast<double>(length) * frequency);
    constexpr double most = std::numeric_limits<int>::max();
    return count < most ? static_cast<int>(count) : std::numeric_limits<int>::max();
}

void AudioClip::Declare(ClassTable& table) {
    table.Class<AudioClip>("AudioClip").Field("length", &AudioClip::length).Field("frequency", &AudioClip::frequency);
}

} // namespace Host
