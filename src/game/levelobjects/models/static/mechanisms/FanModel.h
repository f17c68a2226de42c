#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A fan blowing speed-controlled bodies along the air column in front of it (its local +X), once per
// displayed frame while the column holds any, never past the wind speed.
class FanModel : public Common::Primary<Common::PositionedModel> {
public:
    // Editor-set: the wind speed (units per second), the acceleration (units per second per update) and
    // the column length.
    float mPower = 3.0f;
    float mAccPower = 20.0f;
    float mLength = 8.0f;

    Nodus::Physics::PxBody* Body() const { return mBody; }
    Nodus::Physics::PxBody* ActivationTrigger() const { return mActivationTrigger; }
    const std::vector<Nodus::Physics::PxBody*>& ObjectsIn() const { return mObjectsIn; }

    // The length of the common part of two segments given as (min, max) pairs; 0 when they are apart.
    static float SegmentOverlap(float min1, float max1, float min2, float max2);

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedUpdate() override;

    static void Declare(ClassTable& table);

private:
    void OnContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);
    void Push(Nodus::Physics::PxBody& body) const;

    Nodus::Physics::PxBody* mBody = nullptr;
    Nodus::Physics::PxBody* mActivationTrigger = nullptr;
    Nodus::Bounds2f mActivationTriggerBox;
    std::vector<Nodus::Physics::PxBody*> mObjectsIn;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
