#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::Core::UI {

// The settings screen.
class UISettingsPanel : public UIPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
