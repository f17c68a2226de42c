#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::DevTools {

// Sets the state of quests by hand.
class UIDeveloperQuestsPanel : public Core::UI::UIPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::DevTools
