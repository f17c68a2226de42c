#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"

namespace Host {

// A clip of keyed animation. Headless, it has no curves: only its name and length count.
class AnimationClip : public Asset {
public:
    // Seconds.
    float length = 0.0f;

    static void Declare(ClassTable& table);
};

} // namespace Host
