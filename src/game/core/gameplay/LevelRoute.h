#pragma once

#include "nodus/base/GuidEx.h"

#include <string_view>

namespace Assets::Scripts::Core::Gameplay {

// How a run of a level ended, as the route that ended it handed over to the shell.
struct LevelRoute {
    // The route's own name ("PressingOnButtonOfRestart", "ReloadingLevelWhenHeroDies", ...).
    std::string_view Name;
    Nodus::GuidEx NextLevel;
    Nodus::GuidEx NextDoor;
    // The shell loads the advert level first, which goes on to the next level itself.
    bool AdvertShown = false;
};

} // namespace Assets::Scripts::Core::Gameplay
