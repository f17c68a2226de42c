#include "game/core/ui/account/UILoginToGoogleFailedPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UILoginToGoogleFailedPanel::Declare(ClassTable& table) {
    table.Class<UILoginToGoogleFailedPanel, UIPanel>("UILoginToGoogleFailedPanel");
}

} // namespace Assets::Scripts::Core::UI
