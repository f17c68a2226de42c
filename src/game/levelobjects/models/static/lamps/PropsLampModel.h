#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/mobs/IIndestructible.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/static/lamps/ILamp.h"
#include "game/levelobjects/models/static/props/PropsModel.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A lamp fixed in the scenery: at depth 0 a body over its local box and, on its top, a strip that pushes
// whatever stands there along the lamp's X axis; elsewhere decoration only.
class PropsLampModel : public PropsModel,
                       public ILamp,
                       public Mobs::IStatic,
                       public Mobs::IIndestructible,
                       public IIgnoreLampPhysics,
                       public virtual Common::ICellLockForPlacing {
public:
    // Units per second along the lamp's X axis.
    static constexpr float PushSpeed = 3.0f;

    Core::Gameplay::LampColorGroup mColorGroup = Core::Gameplay::LampColorGroup::White;
    float mColorSeed = 0.0f;
    Nodus::Physics::PxLayer mLayer = Nodus::Physics::PxLayer::Walls;

    Nodus::Physics::PxBody* Body() const { return mBody; }
    Nodus::Physics::PxBody* Trigger() const { return mTrigger; }
    float ColorSeed() const { return mColorSeed; }

    Core::Gameplay::LampColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::LampColorGroup group) override;
    void SetRandomColorSeed() override;
    bool PlacingLocked() const override { return true; }
    // Also rebuilds the views.
    void SetOrientation(const Nodus::Orientation2& orientation) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    void OnContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);

    Nodus::Physics::PxBody* mBody = nullptr;
    Nodus::Physics::PxBody* mTrigger = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
