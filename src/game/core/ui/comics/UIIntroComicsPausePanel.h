#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/pause/UIPauseChoicesPanel.h"

namespace Assets::Scripts::Core::UI {

// The pause of the story slides: back to the slides, the settings, quitting and the sound.
class UIIntroComicsPausePanel : public UIPauseChoicesPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
