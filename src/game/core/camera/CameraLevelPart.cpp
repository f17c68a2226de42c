#include "game/core/camera/CameraLevelPart.h"

#include "game/core/camera/CameraObserverPart.h"
#include "game/core/gameplay/Level.h"
#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::Core {

void CameraLevelPart::ManualEnable() {
    if (Observer != nullptr) Observer->ManualEnable();
}

void CameraLevelPart::Register(Host::TypeRegistry& types) {
    types.Register<CameraLevelPart>("CameraLevelPart", "CameraPart")
        .Field("Observer", &CameraLevelPart::Observer);
}

} // namespace Assets::Scripts::Core
