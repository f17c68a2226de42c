#include "game/core/camera/CameraPart.h"

#include "game/core/camera/CameraController.h"
#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::Core {

void CameraPart::Register(Host::TypeRegistry& types) {
    types.Register<CameraPart>("CameraPart");
}

} // namespace Assets::Scripts::Core
