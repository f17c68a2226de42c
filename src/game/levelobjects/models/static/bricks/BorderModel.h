#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IConcrete.h"
#include "game/levelobjects/models/mobs/IIndestructible.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The level's outer matter, which the ground is built around: a body over its local box at depth 0 only.
class BorderModel : public Common::Primary<Common::PositionedModel>,
                    public Mobs::IStatic,
                    public Mobs::IConcrete,
                    public Mobs::IIndestructible {
public:
    Nodus::Physics::PxLayer mLayer = Nodus::Physics::PxLayer::Walls;

    Nodus::Physics::PxBody* Body() const { return mBody; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Nodus::Physics::PxBody* mBody = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
