#include "game/core/ui/account/UILoginToGoogleWarningPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UILoginToGoogleWarningPanel::Declare(ClassTable& table) {
    table.Class<UILoginToGoogleWarningPanel, UIPanel>("UILoginToGoogleWarningPanel");
}

} // namespace Assets::Scripts::Core::UI
