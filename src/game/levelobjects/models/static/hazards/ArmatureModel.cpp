/*
 * Deals the armature's physical damage, scaled by the step so that a second's worth adds up to
 * mDamage, and registers the class without fields, as it has nothing to set.
 */
#include "game/levelobjects/models/static/hazards/ArmatureModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void ArmatureModel::Hit() {
    mDamageTakers.Deal(Common::DamageType::Physical, mDamage * Nodus::Step::DeltaTime, this);
}

void ArmatureModel::Declare(ClassTable& table) {
    table.Class<ArmatureModel, Common::PositionedModel>("ArmatureModel")
        .Mark(Common::KillerMarks::Armature);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
