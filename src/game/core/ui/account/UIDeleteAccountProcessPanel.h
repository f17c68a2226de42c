#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::Core::UI {

// Shown while the account is deleted.
class UIDeleteAccountProcessPanel : public UIPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
