#pragma once

#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"

namespace Assets::Scripts::DevTools {

// A developer block: a still body from its local box on an editor-set layer (walls by default), for floors,
// walls, ledges and crates of test rooms.
class TestBlockModel
    : public LevelObjects::Models::Common::Primary<LevelObjects::Models::Common::PhysicalModel> {
public:
    Nodus::Physics::PxLayer mLayer = Nodus::Physics::PxLayer::Walls;

    static void RegisterType(Host::TypeRegistry& types);

protected:
    Nodus::Physics::PxLayer Layer() const override { return mLayer; }
};

} // namespace Assets::Scripts::DevTools
