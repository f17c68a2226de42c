#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Bounds2f.h"

#include <optional>

namespace Host {
class Camera;
}

namespace Assets::Scripts::Effects {
class BubbleSpeakEffect;
}

namespace Assets::Scripts::LevelObjects::Views {

// The hero's view, beside the hero model. The hero runs its per-frame work and asks it what the game camera
// shows; it holds the templates of the hero's landing effects and the anchor of its speech bubbles.
class HeroView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::HeroMisc::HeroModel* Model = nullptr;
    Host::Transform* SpeechAnchor = nullptr;
    Effects::BubbleSpeakEffect* SpeakEffect = nullptr;
    Host::SceneObject* LandingDustTemplate = nullptr;
    Host::SceneObject* LandingSparksTemplate = nullptr;
    // The girder block the hero's tool places.
    Host::SceneObject* FermaTemplate = nullptr;

    // The world area the game camera shows at the hero's depth, from the viewport's lower-left and
    // upper-right corners; none without a camera or when the corners come out inverted.
    std::optional<Nodus::Bounds2f> CalculateAreaOfVisibility() const;
    // The camera of the level's camera part, or none.
    const Host::Camera* GameCamera() const;

    // Once per displayed frame, from the hero's own per-frame work.
    void ManagedUpdate() {}

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Views
