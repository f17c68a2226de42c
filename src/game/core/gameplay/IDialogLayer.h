#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::Core::Gameplay {

// A window of the level's dialog layer, or the template one is made from. Level objects only name the
// template and hand a shown window back.
class IDialogWindow {
public:
    virtual ~IDialogWindow() = default;
};

// The layer of the play screen in which level objects show speech, custom and hand-over windows next to
// objects of the world. The timed shows are routines that show nothing until the caller runs them.
class IDialogLayer {
public:
    virtual ~IDialogLayer() = default;

    // A dialog window that stays until the player's next activity, and is then removed.
    virtual Host::Routine ShowDialog(Nodus::GuidEx textId, Host::Color borderColor,
                                     Host::Transform* anchor) = 0;
    // A monolog window at once; it stays until HideWindow.
    virtual IDialogWindow* ShowMonolog(const Nodus::GuidEx& textId, const Host::Color& borderColor,
                                       Host::Transform* anchor) = 0;
    // A window made from the template at the anchor; it stays until HideWindow.
    virtual IDialogWindow* ShowCustomWindow(const IDialogWindow& windowTemplate, Host::Transform* anchor) = 0;
    virtual void HideWindow(IDialogWindow* window) = 0;
    // Flies the quest item's icon from one place to the other, then waits for the player and removes the
    // window.
    virtual Host::Routine TransferAnItem(Host::Transform* from, Host::Transform* to, Nodus::GuidEx itemId,
                                         float time) = 0;
    // Fly the card's icon from one place to the other and remove the window on arrival.
    virtual Host::Routine TransferStoryCard(Host::Transform* from, Host::Transform* to, Nodus::GuidEx cardId,
                                            float time) = 0;
    virtual Host::Routine TransferCodeCard(Host::Transform* from, Host::Transform* to, Nodus::GuidEx cardId,
                                           float time) = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
