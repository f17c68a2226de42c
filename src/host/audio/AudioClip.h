#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"

namespace Host {

// A sound of the content. Headless, it has no samples: only its name, length and sample rate count.
class AudioClip : public Asset {
public:
    // Seconds.
    float length = 0.0f;
    // Samples per second.
    int frequency = 44100;

    // How many samples the clip holds: its length times its frequency, truncated; 0 when either is not
    // positive.
    int samples() const;

    static void Declare(ClassTable& table);
};

} // namespace Host
