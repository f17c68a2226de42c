/*
 * Plays two previews as coroutines: a laser turret that is straightened and then handled like any
 * character, and a device that is switched on and off in a loop. Both wait NpcPreview::ChangeTime
 * between switches and run until the application quits.
 */
#include "game/levelobjects/models/static/previews/LaserPreview.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/mobs/LaserModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/platform/Application.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

Host::Routine LaserPreview::Preview(IPreviewScene& scene) {
    if (Model == nullptr) throw Nodus::NullReferenceException();
    // Must come before the await: the base preview loops until the application quits, so a
    // rotation placed after it would not show during the preview.
    Model->ForceRotateTo(0.0f);
    co_await NpcPreview::Preview(scene);
}

void LaserPreview::Declare(ClassTable& table) {
    table.Class<LaserPreview, NpcPreview>("LaserPreview").Field("Model", &LaserPreview::Model);
}

Host::Routine StaticPreviewWithOnOff::Preview(IPreviewScene& scene) {
    scene.SetCameraRotationMode(PreviewCameraMode::Sector45);
    while (!Host::Engine::Current().application().isQuitting()) {
        if (OnPort == nullptr) throw Nodus::NullReferenceException();
        OnPort->Execute();
        co_await Host::WaitForSeconds{NpcPreview::ChangeTime};
        // Each port is checked only when its turn comes, so a missing OffPort throws three seconds
        // after the device was switched on.
        if (OffPort == nullptr) throw Nodus::NullReferenceException();
        OffPort->Execute();
        co_await Host::WaitForSeconds{NpcPreview::ChangeTime};
    }
}

void StaticPreviewWithOnOff::Declare(ClassTable& table) {
    table.Class<StaticPreviewWithOnOff>("StaticPreviewWithOnOff")
        .Field("OnPort", &StaticPreviewWithOnOff::OnPort)
        .Field("OffPort", &StaticPreviewWithOnOff::OffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
