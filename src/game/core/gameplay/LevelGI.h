#pragma once

#include "game/core/gameplay/ColorGroup.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::Gameplay {

// The lighting of a play scene, chosen by naming an environment group of the colour settings.
class LevelGI : public Host::SceneComponent {
public:
    // Editor-set: the scene's main directional light and its reflection source.
    Host::Light* MainLight = nullptr;
    Host::Cubemap* Reflection = nullptr;

    EnvironmentColorGroup Group() const { return mGroup; }
    void SetGroup(EnvironmentColorGroup group) { mGroup = group; }

    // The scene's reflection, then the main light and the flat ambient light of the group's entry. Fails
    // when the colour settings are missing or hold no entry of the group; a scene without a main light gets
    // the rest.
    void Setup();
    void ManagedEnable() { Setup(); }
    // Setup, then every lamp under the scene's level fetches its colours again.
    void MarkGroupDirty();

    static void Declare(ClassTable& table);

private:
    EnvironmentColorGroup mGroup = EnvironmentColorGroup::Neutral;
};

} // namespace Assets::Scripts::Core::Gameplay
