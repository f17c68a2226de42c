#pragma once

#include "host/core/Ref.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Version.h"

#include <functional>

namespace Nodus {
class Version;
}

namespace Assets::Scripts::Core {
class BackgroundSoundController;
class GameContext;
class CameraController;
class DefaultTemplatesLinker;
namespace Input {
class InputManager;
}
namespace Services {
class OnlineServicesWrapper;
}
namespace Storage {
class UserAnalyticsInfo;
class UserLevelsInfo;
class UserSettingsInfo;
class UserTouchInfo;
}
namespace UI {
class UIController;
}
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::Core::Gameplay {

class IInterfaceRoot;
class IMusicVolume;
class IScriptObserver;

// What a level and the objects of its scene need of the application around them, handed to the level by
// whoever loads it, before its scene's objects start and before it wakes. An empty entry fails where it is
// needed, as the application's missing part would.
struct LevelServices {
    // The game the level plays in: the progress, definitions, texts and the rest of the game's state. None:
    // the calling thread's current game (a level made by hand in a test or a tool).
    GameContext* Game = nullptr;
    // The definitions: the level catalogue, the music playlists, the render warm-up and colour settings.
    const DefaultTemplatesLinker* Definitions = nullptr;
    // The persistent camera controller, interface root and music controller; watched, as they go with the
    // application in no fixed order.
    Host::Ref<CameraController> Cameras;
    Host::Ref<UI::UIController> Interface;
    Host::Ref<BackgroundSoundController> Music;
    // The player's settings store.
    const Storage::UserSettingsInfo* Settings = nullptr;
    // The player's layout of the on-screen controls; none: the controls keep their template places.
    Storage::UserTouchInfo* TouchLayout = nullptr;
    // The application's input manager, which lives as long as the application; none: no input reaches the
    // level's objects.
    Input::InputManager* InputManager = nullptr;
    // Stops or restarts scaled time.
    std::function<void(bool)> SetPauseState;
    // Analytics of the level's runs: the online services (none: the level reports nothing), the marks of
    // first starts and passes, and the application's version that every event carries.
    Services::OnlineServicesWrapper* OnlineServices = nullptr;
    Storage::UserAnalyticsInfo* AnalyticsMarks = nullptr;
    std::function<const Nodus::Version&()> Version;
    // Where a run ends: the level records it is written to, the advert the shell may show first (given the
    // seconds played; true when the advert level is being loaded, which goes on to the stored next level
    // itself), and the load of the next level otherwise.
    Storage::UserLevelsInfo* LevelRecords = nullptr;
    std::function<bool(float)> ShowAds;
    std::function<void(const Nodus::GuidEx&)> LoadLevel;
    // Who watches the level's scripts now (the runner's report); none: nobody does. Asked at each use, since a
    // watcher may go before the level does.
    std::function<IScriptObserver*()> ScriptObserver;

    GameContext& RequireGame() const;
    // The definitions; fails as a definitions asset that was never loaded does when they are missing.
    const DefaultTemplatesLinker& RequireDefinitions() const;
    // The online services; InvalidOperationException when the application has none.
    Services::OnlineServicesWrapper& RequireOnlineServices() const;
    // The application's version; InvalidOperationException when no one said how to read it.
    Nodus::Version RequireVersion() const;
    // The interface root as level objects use it; none when there is none.
    IInterfaceRoot* InterfaceRoot() const;
    // The music player's level; none without a player.
    IMusicVolume* MusicVolume() const;
    // Fails as reading the missing root through Interface does.
    IInterfaceRoot& RequireInterfaceRoot() const;
};

} // namespace Assets::Scripts::Core::Gameplay
