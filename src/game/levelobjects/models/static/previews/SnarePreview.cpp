/*
 * Runs the snare's preview as a coroutine: it sets up the camera, then springs the snare again and
 * again until the application quits.
 */
#include "game/levelobjects/models/static/previews/SnarePreview.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/static/traps/SnareModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/platform/Application.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

Host::Routine SnarePreview::Preview(IPreviewScene& scene) {
    SetUpCamera(scene);
    while (!Host::Engine::Current().application().isQuitting()) {
        // Tested on every pass, so a Model cleared between two waits throws as well.
        if (Model == nullptr) throw Nodus::NullReferenceException();
        Model->ForceActivate();
        // Quitting is noticed only once this wait is over; the first activation has no wait before
        // it.
        co_await Host::WaitForSeconds{ChangeTime};
    }
}

void SnarePreview::Declare(ClassTable& table) {
    table.Class<SnarePreview, NpcPreview>("SnarePreview").Field("Model", &SnarePreview::Model);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
