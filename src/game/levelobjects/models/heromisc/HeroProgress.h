#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// The hero's progress mirror, beside the hero model: it will keep the carried loot, cards and quest items in
// line with the player's progress. Until then it only names its hero.
class HeroProgress : public Host::SceneComponent, public Common::ISecondary {
public:
    // Editor-set.
    HeroModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
