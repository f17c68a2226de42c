#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/pause/UIPauseChoicesPanel.h"

namespace Assets::Scripts::Core::UI {

// The pause of the hub: back to the hub, the settings, quitting the game and the sound.
class UIHubLevelPausePanel : public UIPauseChoicesPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
