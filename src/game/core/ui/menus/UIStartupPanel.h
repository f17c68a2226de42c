#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::Core::UI {

// The game's main menu: the pause panel of a hub level's interface part, which the scripts of the
// hub-connected rooms show as the start menu when the application starts in their room.
class UIStartupPanel : public UIPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
