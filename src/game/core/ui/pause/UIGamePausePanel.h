#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/pause/UIPauseChoicesPanel.h"

namespace Assets::Scripts::Core::UI {

// The pause of a play level: back to play, the level again, home to the hub, the settings and the sound.
class UIGamePausePanel : public UIPauseChoicesPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
