#pragma once

#include "host/core/Routine.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::Core::Gameplay {

// The play screen's console as level scripts write to it: shown, a line at a time, a completion sound, and
// gone again once the player has acted.
class IGameConsole {
public:
    virtual ~IGameConsole() = default;

    virtual void Show() = 0;
    virtual void WriteLine(const Nodus::GuidEx& textId) = 0;
    virtual void PlayCompleteSound() = 0;
    // Run by the caller: ends once the player has acted and the console is hidden.
    virtual Host::Routine WaitUserActionAndHide() = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
