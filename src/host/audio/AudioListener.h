#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {

// Where sound is heard from: its object's position. Headless, only whether it is enabled counts.
class AudioListener : public SceneComponent {
public:
    static void Declare(ClassTable& table);
};

} // namespace Host
