#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::Gameplay {

// Marks an object whose mesh renderer the render warm-up leaves out; its other renderers are still warmed.
class IgnoreByNoFreezeSystem : public Host::SceneComponent {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::Gameplay
