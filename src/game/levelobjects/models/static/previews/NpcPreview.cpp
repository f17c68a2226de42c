/*
 * Plays the character preview: the camera is set once, then the on and off ports are executed in
 * turn. The routine ends only when the loop finds the application quitting.
 */
#include "game/levelobjects/models/static/previews/NpcPreview.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/platform/Application.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

Host::Routine NpcPreview::Preview(IPreviewScene& scene) {
    SetUpCamera(scene);
    co_await SwitchOnAndOff();
}

// Each flag guards one call, so the offsets, angle, depth or mode set in the editor have no effect
// while their flag is false, and the scene keeps its own setting.
void NpcPreview::SetUpCamera(IPreviewScene& scene) const {
    if (CustomViewMode) scene.SetCameraRotationMode(CameraMode);
    if (CustomCameraPose) scene.SetCustomCameraPose(VerticalOffset, HorizontalOffset, LookAngle);
    if (CustomCameraDepth) scene.SetCustomCameraDepth(CameraDepth);
}

Host::Routine NpcPreview::SwitchOnAndOff() {
    // Quitting is tested once per cycle, which lasts two waits of three seconds, so the loop
    // itself may notice it up to about six seconds late.
    while (!Host::Engine::Current().application().isQuitting()) {
        // A missing port skips only its own switch; the waits stay, so the rhythm is the same with
        // one port or none.
        if (OnPort != nullptr) OnPort->Execute();
        co_await Host::WaitForSeconds{ChangeTime};
        if (OffPort != nullptr) OffPort->Execute();
        co_await Host::WaitForSeconds{ChangeTime};
    }
}

void NpcPreview::Declare(ClassTable& table) {
    table.Class<NpcPreview>("NpcPreview")
        .Field("CustomViewMode", &NpcPreview::CustomViewMode)
        .Field("CameraMode", &NpcPreview::CameraMode)
        .Field("CustomCameraPose", &NpcPreview::CustomCameraPose)
        .Field("VerticalOffset", &NpcPreview::VerticalOffset)
        .Field("HorizontalOffset", &NpcPreview::HorizontalOffset)
        .Field("LookAngle", &NpcPreview::LookAngle)
        .Field("CustomCameraDepth", &NpcPreview::CustomCameraDepth)
        .Field("CameraDepth", &NpcPreview::CameraDepth)
        .Field("OnPort", &NpcPreview::OnPort)
        .Field("OffPort", &NpcPreview::OffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
