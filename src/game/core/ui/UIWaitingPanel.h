#pragma once

#include "game/core/ui/UIPanel.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::UI {

// The blank common panel shown, with its input locked, while an advert plays.
class UIWaitingPanel : public UIPanel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
