#include "game/levelobjects/models/heromisc/HeroModel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

void HeroModel::LookAt(const Host::Transform* target, LookAtTargetAxisMovementType axisMovement,
                       bool smooth) {
    mLookTarget = target;
    OnLookTargetChanged.Raise(target, axisMovement, smooth);
}

void HeroModel::ChangeLookFocus(const Nodus::Vector2f& offset, float depth, bool smooth) {
    OnLookFocusChanged.Raise(true, offset, depth, smooth);
}

void HeroModel::ResetLookFocus(bool smooth) {
    OnLookFocusChanged.Raise(false, Nodus::Vector2f(0.0f, 0.0f), 0.0f, smooth);
}

void HeroModel::Declare(ClassTable& table) {
    table.Class<HeroModel, Common::StrategyFlipModel>("HeroModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
