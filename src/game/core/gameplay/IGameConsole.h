#pragma once

#include "host/core/Routine.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::Core::Gameplay {

// The play screen's console as level scripts write to it: shown, fed line by line, dismissed by the player.
class IGameConsole {
public:
    virtual ~IGameConsole() = default;

    virtual void Show() = 0;
    virtual void WriteLine(const Nodus::GuidEx& textId) = 0;
    virtual void PlayCompleteSound() = 0;
    // Half a second, then the player's next activity, then the console goes.
    virtual Host::Routine WaitUserActionAndHide() = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
