#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/static/props/PropsModel.h"
#include "nodus/physics/PxFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A props piece that is solid where the hero walks: a wall body over its local box at depth 0 only.
class PropsPhysicalModel : public PropsModel, public virtual Common::ICellLockForPlacing {
public:
    Nodus::Physics::PxBody* Body() const { return mBody; }
    bool PlacingLocked() const override { return true; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Nodus::Physics::PxBody* mBody = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
