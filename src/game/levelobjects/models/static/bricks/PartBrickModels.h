#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/utils/UtilsFwd.h"
#include "nodus/physics/PxFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A damaged brick whose solid parts are the editor's areas of its local frame, one wall body each.
class ChippedBrickModel : public Common::Primary<Common::PositionedModel>,
                          public virtual Common::ICellLockForPlacing {
public:
    Nodus::Physics::PxBody* mPart1 = nullptr;
    Nodus::Physics::PxBody* mPart2 = nullptr;
    Nodus::Physics::PxBody* mPart3 = nullptr;
    Utils::BoundsRect* Rect1 = nullptr;
    Utils::BoundsRect* Rect2 = nullptr;
    Utils::BoundsRect* Rect3 = nullptr;

    bool PlacingLocked() const override { return true; }

    // NullReferenceException without the three areas.
    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);
};

// A brick of one solid part.
template <class Self>
class OnePartBrick : public Common::Primary<Common::PositionedModel>,
                     public virtual Common::ICellLockForPlacing {
public:
    Nodus::Physics::PxBody* mPart1 = nullptr;
    Utils::BoundsRect* Rect1 = nullptr;

    bool PlacingLocked() const override { return true; }

    // NullReferenceException without the area.
    void OnManagedEnable() override;
    void OnManagedDisable() override;
};

class DashBrickModel : public OnePartBrick<DashBrickModel> {
public:
    static void Declare(ClassTable& table);
};

class DotBrickModel : public OnePartBrick<DotBrickModel> {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
