/*
 * Defines the fixed ids of four item kinds and the few uses and contacts that differ from the
 * plain item. A helm adds to the inherited use, while a charge replaces it.
 */
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"

#include "game/core/CMDefines.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

const Nodus::GuidEx AbilityInventoryItem::DefaultId = Core::FixedGuid("10a4f8fa2d3a413e86e8160a0849049f");
const Nodus::GuidEx ChargeInventoryItem::DefaultId = Core::FixedGuid("c1b0e439a1084cd3a92e783c343b6814");
const Nodus::GuidEx KeyInventoryItem::DefaultId = Core::FixedGuid("e7bebb5754ac477c8daf0794c905f216");
const Nodus::GuidEx WeaponInventoryItem::DefaultId = Core::FixedGuid("afce4e0230d2458c8c205d4d78fd5cc4");

void HelmInventoryItem::Use(HeroModel& owner) {
    // The inherited use runs first, before the hero receives this item as its ability.
    InventoryItem::Use(owner);
    owner.ActivatePassiveAbility(this, HeroModel::AbilityType::Defence);
}

void ChargeInventoryItem::Use(HeroModel&) {
    DecreaseCount(1);
}

// Null and objects that take no crest damage fail the cast and are ignored. The damage names the
// hero as its source, not the crest.
void CrestInventoryItem::ContactWith(HeroModel& owner, Common::IModel* contactedObj) {
    if (auto* taker = dynamic_cast<Common::ICrestDamageTaker*>(contactedObj))
        taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, mDamage, &owner));
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
