#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

class CameraPart;

// The one persistent camera of the application; each play level hangs its camera part on it while it lives.
class CameraController : public Host::SceneComponent {
public:
    // Template-set: the sound listener's anchor, the point the camera observes, the joint between the rig and
    // the camera, and where parts are hung.
    Host::Transform* AudioListenerAnchor = nullptr;
    Host::Transform* TargetAnchor = nullptr;
    Host::Transform* CameraAnchor = nullptr;
    Host::Transform* PartsRoot = nullptr;
    float ScreenshotScale = 0.1f;

    // Hangs the part under PartsRoot (this object without one), keeping its local placement.
    void RegisterPart(CameraPart& part);
    // Clears the part's controller and takes it off any parent.
    void UnregisterPart(CameraPart& part);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
