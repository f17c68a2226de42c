#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::Core::UI {

// The warning before the account is deleted.
class UIDeleteAccountWarningPanel : public UIPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
