#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A brick on the wall layer that the editor may leave without physics: then its whole physical enable is
// skipped, its initial position included.
template <class Self>
class SwitchableBrick : public Common::Primary<Common::PhysicalModel>,
                        public virtual Common::ICellLockForPlacing {
public:
    bool mDisablePhysics = false;

    bool GetDisablePhysics() const { return mDisablePhysics; }
    void SetDisablePhysics(bool value) { mDisablePhysics = value; }
    bool PlacingLocked() const override { return true; }

    void OnManagedEnable() override {
        if (!mDisablePhysics) Primary::OnManagedEnable();
    }

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Walls; }
};

class BrickModel : public SwitchableBrick<BrickModel> {
public:
    static void Declare(ClassTable& table);
};

// The bricks of the secret blocks, which the level moves in depth as their areas are found.
class SecretBrick1Model : public SwitchableBrick<SecretBrick1Model> {
public:
    static void Declare(ClassTable& table);
};

class SecretBrick2Model : public SwitchableBrick<SecretBrick2Model> {
public:
    static void Declare(ClassTable& table);
};

// A brick on the physical model's own layer.
class CrackedBrickModel : public Common::Primary<Common::PhysicalModel> {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
