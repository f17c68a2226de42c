/*
 * Declares a hazard without ports or switches, whose damage rate is fixed and whose cell is locked
 * against placing.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/static/hazards/HazardModel.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// Protruding rebar: 1 per second of physical damage to whatever stands in its box.
class ArmatureModel : public HazardModel<Common::IPhysicalDamageTaker>,
                      public virtual Mobs::IDangerous,
                      public virtual Mobs::IStatic,
                      public virtual Common::ICellLockForPlacing,
                      public virtual Common::IPhysicalDamageSource {
public:
    // Per second, and shared by all armatures as a compile-time constant; Hit scales it to one
    // step.
    static constexpr float mDamage = 1.0f;

    ArmatureModel() : HazardModel(true) {}

    // Holds unconditionally, whatever the orientation or the takers in the box.
    bool PlacingLocked() const override { return true; }

    static void Declare(ClassTable& table);

protected:
    void Hit() override;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
