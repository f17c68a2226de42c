#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"

namespace Host {

// A sound of the content. Headless, it has no samples: only its name and length count.
class AudioClip : public Asset {
public:
    // Seconds.
    float length = 0.0f;

    static void Declare(ClassTable& table);
};

} // namespace Host
