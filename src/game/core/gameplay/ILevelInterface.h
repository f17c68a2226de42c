#pragma once

#include "nodus/base/GuidEx.h"

#include <cstdint>

namespace Assets::Scripts::Core::Gameplay {

class IDialogLayer;
class IGameConsole;
class IScreenFade;

// How the play screen is framed: the play view, or the letter-boxed view of cut-scenes.
enum class PlayViewMode : std::int32_t {
    Normal = 0,
    LetterBox = 1,
};

// The interface part of a running level as its objects use it: the play screen's dialog layer and its own
// fade, which hides cuts of the view. Either is none while the part has no play screen.
class ILevelInterface {
public:
    virtual ~ILevelInterface() = default;

    virtual IDialogLayer* Dialogs() const = 0;
    virtual IScreenFade* ScreenFade() const = 0;
    // The play screen's console; none while the part has no play screen.
    virtual IGameConsole* Console() const = 0;
    // Frames the play screen; InvalidOperationException while the part has none.
    virtual void ChangeViewMode(PlayViewMode mode) = 0;
    // Flashes the play screen's secret-found label; nothing while the part has no play screen.
    virtual void ShowSecretFoundLabel(const Nodus::GuidEx& secretId) = 0;
    // Shows the player's loot anew, after a script spent some; nothing while the part has no play screen.
    virtual void UpdateLoot() = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
