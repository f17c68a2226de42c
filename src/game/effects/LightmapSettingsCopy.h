#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

#include <vector>

namespace Host {
class MeshRenderer;
}

namespace Assets::Scripts::Effects {

// Pieces made while the level runs have no baked light of their own: they take that of the object they stand
// in for.
class LightmapSettingsCopy : public Host::SceneComponent {
public:
    std::vector<Host::MeshRenderer*> Renderers;

    // Every renderer of the list samples the source's light map at the source's place in the atlas.
    void CopyFrom(const Host::MeshRenderer& source);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
