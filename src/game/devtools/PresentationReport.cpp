/*
 * Writes a text snapshot of what can be seen and heard at the moment of the call. The camera and
 * music come from the controller, the sounds from the scenes of the current engine, and the
 * warm-up count, shader globals and renderers from static accessors. A missing camera or music
 * controller still yields its line, so those two entries are in every report, while sounds,
 * globals and renderers add as many lines as there are. PresentationReport prints it as a level is
 * left.
 */
#include "game/devtools/PresentationReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/camera/CameraController.h"
#include "game/core/gameplay/NoFreezeSystem.h"
#include "game/core/music/BackgroundSoundController.h"
#include "game/effects/AudioSourceExtended.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/content/Cloner.h"
#include "host/content/PathReferences.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/Renderer.h"
#include "host/render/Shader.h"
#include "host/render/Texture.h"
#include "host/scenes/SceneManager.h"

#include <fmt/format.h>

#include <ostream>
#include <string>

namespace Assets::Scripts::DevTools {

namespace PresentationReportText {

// Serves vectors and colours alike, so a colour is written by its r, g, b and a in that order.
std::string Four(float x, float y, float z, float w) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", x, y, z, w);
}

// Every extended source that ever started its sound: the loaded scenes' in scene order, then the persistent
// objects'. One its group holds paused still counts as playing.
void PrintSounds(std::ostream& out) {
    Host::SceneManager& scenes = Host::Engine::Current().scenes();
    const auto print = [&out](const Host::Scene& scene) {
        for (Effects::AudioSourceExtended* sound : scene.FindComponents<Effects::AudioSourceExtended>(true)) {
            // Sources that never played are dropped here, so a silent scene adds no lines.
            if (!sound->Played()) continue;
            const Host::AudioClip* clip = sound->Clip();
            // The first volume is read from the source itself and the three factors separately.
            // Nothing is multiplied here, so a line whose product does not match shows that the
            // source's output differs from its factors.
            out << fmt::format("sound {}: {} {}, volume {:.3f} = {:.3f} x {:.3f} x {:.3f}\n",
                               Host::Cloner::NameWithoutClones(Host::PathReferences::PathOf(sound->sceneObject())),
                               sound->IsPlayingOrActive() ? "playing" : "stopped", clip != nullptr ? clip->name() : "none",
                               sound->Source()->volume(), sound->OriginalVolume(), sound->VolumeGroupScale(),
                               sound->VolumeScale());
        }
    };
    // A scene slot may be empty or its scene not loaded; both are passed over before anything is
    // searched in them.
    for (std::size_t i = 0; i < scenes.sceneCount(); ++i)
        if (const Host::Scene* scene = scenes.GetSceneAt(i); scene != nullptr && scene->isLoaded()) print(*scene);
    print(scenes.persistentScene());
}

} // namespace PresentationReportText

// PrintSounds asks for the current engine rather than going through the controller, so an engine
// has to be current whenever this is called.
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
    // An operation without a clip reads as silence, just like a missing controller or an empty
    // list of operations.
    if (sounding != nullptr && sounding->GetClip() != nullptr)
        out << fmt::format("music: playing {}, volume {:.3f}\n", sounding->GetClip()->name(),
                           sounding->Source().volume());
    else
        out << "music: silent\n";
    PresentationReportText::PrintSounds(out);
    out << fmt::format("warm-up: {} asset pairs\n", Core::Gameplay::NoFreezeSystem::WarmedCount());
    for (const auto& [name, value] : Host::Shader::globalVectors())
        out << fmt::format("shader global {} {}\n", name,
                           PresentationReportText::Four(value.x, value.y, value.z, value.w));
    for (const Host::Renderer* renderer : Host::Renderer::Enabled()) {
        const Host::MaterialPropertyBlock& block = renderer->propertyBlock();
        // Renderers that override nothing are left out, which keeps the report to those whose
        // block was filled.
        if (block.isEmpty()) continue;
        std::string line = fmt::format("renderer {}:", Host::Cloner::NameWithoutClones(
                                                           Host::PathReferences::PathOf(renderer->sceneObject())));
        // Starts as a space and becomes a comma after the first value, as in "renderer A: x 1.000,
        // y 2.000". The lambda holds it by reference, so it carries on through all four loops
        // below.
        const char* separator = " ";
        const auto add = [&](const std::string& name, const std::string& value) {
            line += fmt::format("{}{} {}", separator, name, value);
            separator = ", ";
        };
        for (const auto& [name, value] : block.floats()) add(name, fmt::format("{:.3f}", value));
        for (const auto& [name, value] : block.vectors())
            add(name, PresentationReportText::Four(value.x, value.y, value.z, value.w));
        for (const auto& [name, value] : block.colors())
            add(name, PresentationReportText::Four(value.r, value.g, value.b, value.a));
        for (const auto& [name, value] : block.textures())
            add(name, value != nullptr ? value->name() : "none");
        out << line << '\n';
    }
}

} // namespace Assets::Scripts::DevTools
