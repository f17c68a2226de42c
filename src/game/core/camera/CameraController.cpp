#include "game/core/camera/CameraController.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraPart.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

namespace Assets::Scripts::Core {

void CameraController::RegisterPart(CameraPart& part) {
    part.Controller = this;
    part.transform().SetParent(PartsRoot != nullptr ? PartsRoot : &transform(), false);
}

void CameraController::UnregisterPart(CameraPart& part) {
    part.Controller = nullptr;
    part.transform().SetParent(nullptr, true);
}

void CameraController::Declare(ClassTable& table) {
    table.Class<CameraController>("CameraController")
        .Field("AudioListenerAnchor", &CameraController::AudioListenerAnchor)
        .Field("TargetAnchor", &CameraController::TargetAnchor)
        .Field("CameraAnchor", &CameraController::CameraAnchor)
        .Field("PartsRoot", &CameraController::PartsRoot)
        .Field("ScreenshotScale", &CameraController::ScreenshotScale);
}

} // namespace Assets::Scripts::Core
