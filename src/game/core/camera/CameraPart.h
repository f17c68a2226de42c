#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

class CameraController;

// A piece a scene hangs on the persistent camera while it lives.
class CameraPart : public Host::SceneComponent {
public:
    // The controller it is registered with, or none.
    CameraController* Controller = nullptr;

    virtual void ManualEnable() {}
    virtual void ManualDisable() {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
