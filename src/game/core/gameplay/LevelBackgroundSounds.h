#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"

#include <vector>

namespace Host {
class Asset;
}

namespace Assets::Scripts::Core::Gameplay {

// A level object that hands the music player a scene's own clips while it lives.
class LevelBackgroundSounds : public LevelObjects::Models::Common::PositionedModel {
public:
    std::vector<const Host::Asset*> Sounds;
    // Whether the player switches to one of them at once, or lets them join its later passes.
    bool InstantChange = false;

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool mListGiven = false;
};

} // namespace Assets::Scripts::Core::Gameplay
