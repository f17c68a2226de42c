#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "nodus/physics/PxFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// An invisible marker whose cells take no girder block: its trigger is there only for the tool's probe.
class FermaLockModel : public Common::Primary<Common::PositionedModel>,
                       public virtual Common::ICellLockForPlacing {
public:
    Nodus::Physics::PxBody* Trigger() const { return mFermaLock; }
    bool PlacingLocked() const override { return true; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Nodus::Physics::PxBody* mFermaLock = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
