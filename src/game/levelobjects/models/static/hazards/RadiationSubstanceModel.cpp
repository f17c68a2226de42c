/*
 * Deals the pool's timed radiation to the takers gathered by the base class and lets its
 * decoration and transparency flags be changed through setters.
 */
#include "game/levelobjects/models/static/hazards/RadiationSubstanceModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The flag is stored before the rebuild, so whatever the rebuild reads sees the new value; setting
// the same value rebuilds too.
void RadiationSubstanceModel::SetDecoration(bool value) {
    mDecoration = value;
    RebuildDependencies();
}

void RadiationSubstanceModel::SetTransparency(bool value) {
    mTransparency = value;
    RebuildDependencies();
}

void RadiationSubstanceModel::Hit() {
    // At 0.5 per second, a 0.02 s step deals 0.01 to each taker.
    mDamageTakers.Deal(Common::DamageType::RadiationSubstance,
                       Core::CMDefines::MobsSettings::RadiationSubstance::Damage * Nodus::Step::DeltaTime,
                       this);
}

void RadiationSubstanceModel::Declare(ClassTable& table) {
    table.Class<RadiationSubstanceModel, Common::PositionedModel>("RadiationSubstanceModel")
        .Mark(Common::KillerMarks::RadiationSubstance)
        .Field("mDecoration", &RadiationSubstanceModel::mDecoration)
        .Field("mTransparency", &RadiationSubstanceModel::mTransparency);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
