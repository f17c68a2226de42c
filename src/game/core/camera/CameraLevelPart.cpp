/*
 * Passes a level's enable and disable on to the camera observer and the shake receiver, either of
 * which may be absent.
 */
#include "game/core/camera/CameraLevelPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelServices.h"
#include "game/effects/CameraShakeReceiver.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core {

// Target has to be set before this call, or the receiver joins no game.
void CameraLevelPart::ManualEnable() {
    if (Observer != nullptr) Observer->ManualEnable();
    if (ShakeReceiver != nullptr && Target != nullptr) ShakeReceiver->Join(Target->Services().RequireGame());
}

// The observer keeps its hero here; it lets go on destruction or at the next enable.
void CameraLevelPart::ManualDisable() {
    if (ShakeReceiver != nullptr) ShakeReceiver->Leave();
}

void CameraLevelPart::Declare(ClassTable& table) {
    table.Class<CameraLevelPart, CameraPart>("CameraLevelPart").Field("Observer", &CameraLevelPart::Observer)
        .Field("ShakeReceiver", &CameraLevelPart::ShakeReceiver);
}

} // namespace Assets::Scripts::Core
