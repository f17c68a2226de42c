#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// The hero's developer part, beside the hero model, for the developer's teleport and tests. Until those come
// it only names its hero.
class HeroDebug : public Host::SceneComponent, public Common::ISecondary {
public:
    // Editor-set.
    HeroModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
