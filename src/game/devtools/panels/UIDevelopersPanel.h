#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::DevTools {

// The developer menu.
class UIDevelopersPanel : public Core::UI::UIPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::DevTools
