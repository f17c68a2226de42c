#pragma once

#include "host/core/Fwd.h"

namespace Assets::Scripts::Core::Gameplay {

// The hub kind of a level's interface part, as the scripts of the hub-connected rooms use it: its pause
// panel serves as the game's start menu.
class IHubInterface {
public:
    virtual ~IHubInterface() = default;

    // Shows the start menu as the new full-screen panel of the interface root, for the sender.
    virtual void ShowStartMenu(Host::Object* sender) = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
