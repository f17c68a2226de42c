/*
 * Describes a ledge by its traits alone: the physical model does the work, and this class only
 * picks the layer, the metal mark and the placing lock.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IMetal.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A metal ledge on the wall layer, which magnet crawlers hold on to.
class LedgeModel : public Common::Primary<Common::PhysicalModel>,
                   public virtual Mobs::IMetal,
                   public virtual Common::ICellLockForPlacing {
public:
    bool PlacingLocked() const override { return true; }

    static void Declare(ClassTable& table);

protected:
    // Replaces the physical model's own layer, the one CrackedBrickModel keeps.
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Walls; }
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
