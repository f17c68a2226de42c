#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "nodus/physics/PxFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A grounding post: an electrical taker with a trigger over its box that swallows every shock, so a line of
// fire looking for the nearest electrical taker stops at it.
class GroundingModel : public Common::Primary<Common::PositionedModel>,
                       public virtual Mobs::IStatic,
                       public virtual Common::IElectricalDamageTaker {
public:
    Nodus::Physics::PxBody* Trigger() const { return mTrigger; }

    void TakeDamage(const Common::DamageSourceInfo&) override {}

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Nodus::Physics::PxBody* mTrigger = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
