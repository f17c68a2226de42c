#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::DevTools {

// Opens any level of the catalogue.
class UIDeveloperLevelSelectionPanel : public Core::UI::UIPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::DevTools
