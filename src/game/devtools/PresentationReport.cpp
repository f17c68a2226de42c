#include "game/devtools/PresentationReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/camera/CameraController.h"
#include "game/core/gameplay/NoFreezeSystem.h"
#include "game/core/music/BackgroundSoundController.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Transform.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

void PresentationReport::Print(const Core::ApplicationController& controller, std::ostream& out) {
    if (const Core::CameraController* camera = controller.CameraController()) {
        const Host::Vector3 position = camera->transform().position();
        out << fmt::format("camera at ({:.3f}, {:.3f}, {:.3f})\n", position.x, position.y, position.z);
    } else {
        out << "camera: none\n";
    }
    const Core::BackgroundSoundController* music = controller.BackgroundSoundController();
    // The clip heard last: the newest of those sounding.
    const Core::BackgroundSoundController::PlayNewOperation* sounding =
        music != nullptr && !music->Operations().empty() ? music->Operations().back().get() : nullptr;
    if (sounding != nullptr && sounding->GetClip() != nullptr)
        out << fmt::format("music: playing {}, volume {:.3f}\n", sounding->GetClip()->name(),
                           sounding->Source().volume());
    else
        out << "music: silent\n";
    out << fmt::format("warm-up: {} asset pairs\n", Core::Gameplay::NoFreezeSystem::WarmedCount());
}

} // namespace Assets::Scripts::DevTools
