#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/pause/UIPauseChoicesPanel.h"

namespace Assets::Scripts::Core::UI {

// The pause of an intro level, which has no hub to go home to: back to play, the level again, the settings,
// quitting the game and the sound.
class UIIntroLevelPausePanel : public UIPauseChoicesPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
