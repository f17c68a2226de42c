#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UIPart.h"

namespace Assets::Scripts::Core {
class LogoLevel;
}

namespace Assets::Scripts::Core::UI {

class UILogoPanel;

// The interface of the logo level.
class UILogoPart : public UIPart {
public:
    LogoLevel* Target = nullptr;
    // Template-set.
    UILogoPanel* LogoPanel = nullptr;

    static void Declare(ClassTable& table);
};

// The logo on the full screen; nothing to press.
class UILogoPanel : public UIPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
