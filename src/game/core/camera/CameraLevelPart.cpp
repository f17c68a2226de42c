#include "game/core/camera/CameraLevelPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/gameplay/Level.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core {

void CameraLevelPart::ManualEnable() {
    if (Observer != nullptr) Observer->ManualEnable();
}

void CameraLevelPart::Declare(ClassTable& table) {
    table.Class<CameraLevelPart, CameraPart>("CameraLevelPart").Field("Observer", &CameraLevelPart::Observer);
}

} // namespace Assets::Scripts::Core
