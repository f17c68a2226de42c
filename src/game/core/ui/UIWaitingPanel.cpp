/*
 * Declares the panel as a UIPanel with no fields of its own.
 */
#include "game/core/ui/UIWaitingPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIWaitingPanel::Declare(ClassTable& table) {
    table.Class<UIWaitingPanel, UIPanel>("UIWaitingPanel");
}

} // namespace Assets::Scripts::Core::UI
