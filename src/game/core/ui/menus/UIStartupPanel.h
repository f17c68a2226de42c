#pragma once

#include "game/core/ui/pause/UIPausePanel.h"

namespace Assets::Scripts::Core::UI {

// The game's main menu: the pause panel of a hub level's interface part, which the scripts of the
// hub-connected rooms show as the start menu when the application starts in their room.
class UIStartupPanel : public UIPausePanel {
public:
    // The hub level's part it lives in.
    UIPart* GetOwner() const override { return Owner; }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
