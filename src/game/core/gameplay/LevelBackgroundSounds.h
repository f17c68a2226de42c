#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"

#include <vector>

namespace Assets::Scripts::Core {
class BackgroundSoundController;
}

namespace Assets::Scripts::Core::Gameplay {

// A level object that hands the music player a scene's own clips while it lives: the player handed to the
// level of its scene when it starts.
class LevelBackgroundSounds : public LevelObjects::Models::Common::PositionedModel {
public:
    std::vector<const Host::AudioClip*> Sounds;
    // Whether the player switches to one of them at once, or lets them join its later passes.
    bool InstantChange = false;

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The player the clips went to.
    Host::Ref<BackgroundSoundController> mMusic;
};

} // namespace Assets::Scripts::Core::Gameplay
