#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/static/ferma/HealthState.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

namespace Assets::Scripts::Effects {
class SplittingOfMatterEffect;
}

namespace Assets::Scripts::LevelObjects::Models::Common {
struct DamageSourceInfo;
}

namespace Assets::Scripts::LevelObjects::Models::Static {
class FermaModel;
}

namespace Assets::Scripts::LevelObjects::Views {

// The girder block's look: it may grow into place when it comes, and splits apart when the girder tool takes it
// back.
class FermaView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::FermaModel* Model = nullptr;
    // May be absent: the block then comes at once and goes with its model.
    Effects::SplittingOfMatterEffect* SplittingOfMatterDestruction = nullptr;
    bool SplittingCreationEnable = false;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void Model_OnStateChanged(Models::Static::HealthState state, const Models::Common::DamageSourceInfo& damage);

    Nodus::Subscription mStateChanged;
};

} // namespace Assets::Scripts::LevelObjects::Views
