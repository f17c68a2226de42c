#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::Core::UI {

// The list of languages to choose from.
class UILanguageSelectionPanel : public UIPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
