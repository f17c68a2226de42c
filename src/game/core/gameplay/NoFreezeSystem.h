#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Assets::Scripts::Core::Gameplay {

class Level;

// The render warm-up at a level's start. For three displayed frames every distinct mesh, sprite, trail,
// skinned mesh and particle material the level can display (those of objects its creators make later in
// play too) stands once in front of a camera of its own on the warm-up layer, out of the player's sight, and
// is then removed, so that no first appearance stalls a frame. What was shown once stays known for the rest
// of the run and is not shown again at the next level. A failure while it is set up or lit removes it at
// once and is logged; the level goes on.
class NoFreezeSystem : public Host::Asset {
public:
    static constexpr std::string_view ClassName = "NoFreezeSystem";
    static constexpr const char* RootName = "NoFreezeSystem";
    static constexpr const char* ObjectsRootName = "objectsRoot";
    // How far in front of the warm-up camera the objects stand, in units.
    static constexpr float ObjectsDistance = 5.0f;
    // Range and rendering-layer mask (the value 26, not the bit of layer 26) of the warm-up lights.
    static constexpr float LightRange = 2.0f;
    static constexpr std::uint32_t LightRenderingLayerMask = 26;

    // The template of the warm-up camera; its depth must be lower than the main camera's.
    Host::SceneObject* CameraTemplate = nullptr;

    // The routine the level starts on itself; its first step runs at once.
    Host::Routine Execute(Level& level) const;

    // Collects the asset pairs of the level and of its creators' templates that this run has not warmed yet
    // and makes one warm-up object for each under holder, on the warm-up layer; the number made.
    static std::int32_t ForceLoadAllResources(Level& level, Host::Transform& holder);

    // Asset pairs (meshes, skinned meshes, sprites) and materials (trails, particle systems) warmed so far in
    // this run.
    static std::size_t WarmedCount();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::Gameplay
