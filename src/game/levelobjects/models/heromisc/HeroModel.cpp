#include "game/levelobjects/models/heromisc/HeroModel.h"

#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

void HeroModel::LookAt(const Host::Transform* target, LookAtTargetAxisMovementType axisMovement,
                       bool smooth) {
    mLookTarget = target;
    OnLookTargetChanged.Raise(target, axisMovement, smooth);
}

void HeroModel::RegisterType(Host::TypeRegistry& types) {
    types.Register<HeroModel>("HeroModel", "StrategyFlipModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
