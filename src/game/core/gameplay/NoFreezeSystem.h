#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"

#include <string_view>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::Gameplay {

class Level;

// The render warm-up at a level's start: for three displayed frames a warm-up root with its own camera stands
// in the scene, out of the player's sight, and is then removed. A failure while it is set up removes it at
// once and is logged; the level goes on.
//
// The headless host has no renderers, meshes or cameras to draw, so nothing is collected under the root.
class NoFreezeSystem : public Host::Asset {
public:
    static constexpr std::string_view ClassName = "NoFreezeSystem";
    static constexpr const char* RootName = "NoFreezeSystem";
    static constexpr const char* ObjectsRootName = "objectsRoot";

    // The template of the warm-up camera.
    Host::SceneObject* CameraTemplate = nullptr;

    // The routine the level starts on itself; its first step runs at once.
    Host::Routine Execute(Level& level) const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::Gameplay
