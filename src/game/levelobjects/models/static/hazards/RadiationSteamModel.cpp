/*
 * Deals radiation substance damage to the takers the base class has gathered, scaled by the step's
 * length: at 0.25 per second a step of 0.02 s deals each of them 0.005.
 */
#include "game/levelobjects/models/static/hazards/RadiationSteamModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void RadiationSteamModel::Hit() {
    mDamageTakers.Deal(Common::DamageType::RadiationSubstance,
                       Core::CMDefines::MobsSettings::RadiationSteam::Damage * Nodus::Step::DeltaTime, this);
}

void RadiationSteamModel::Declare(ClassTable& table) {
    table.Class<RadiationSteamModel, Common::PositionedModel>("RadiationSteamModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
