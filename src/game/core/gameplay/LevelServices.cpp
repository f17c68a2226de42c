/*
 * Turns the optional entries of the services record into usable references: the Require methods
 * report or replace a missing entry, while the plain getters hand back null. Nothing is cached, so
 * a changed entry counts from the next call.
 */
#include "game/core/gameplay/LevelServices.h"

#include "game/core/GameContext.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/music/BackgroundSoundController.h"
#include "game/core/ui/UIController.h"
#include "nodus/base/Exceptions.h"

#include <string>

namespace Assets::Scripts::Core::Gameplay {

GameContext& LevelServices::RequireGame() const {
    return Game != nullptr ? *Game : GameContext::Current();
}

const DefaultTemplatesLinker& LevelServices::RequireDefinitions() const {
    if (Definitions == nullptr)
        throw Nodus::Exception("Resource '" + std::string(DefaultTemplatesLinker::ClassName) +
                               "' not created.");
    return *Definitions;
}

Services::OnlineServicesWrapper& LevelServices::RequireOnlineServices() const {
    if (OnlineServices == nullptr) throw Nodus::InvalidOperationException("There are no online services.");
    return *OnlineServices;
}

Nodus::Version LevelServices::RequireVersion() const {
    // The entry is a function, and calling an empty one would throw std::bad_function_call, so it
    // is tested first to give a telling error. The caller gets its own copy of the version.
    if (!Version) throw Nodus::InvalidOperationException("The application's version is unknown.");
    return Version();
}

IInterfaceRoot* LevelServices::InterfaceRoot() const {
    return Interface.get();
}

IMusicVolume* LevelServices::MusicVolume() const {
    return Music.get();
}

IInterfaceRoot& LevelServices::RequireInterfaceRoot() const {
    return *Interface;
}

} // namespace Assets::Scripts::Core::Gameplay
