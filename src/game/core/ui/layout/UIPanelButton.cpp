/*
 * Registers the panel button with UIButton as its base, adding FocusPart as the one field of its
 * own.
 */
#include "game/core/ui/layout/UIPanelButton.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/layout/SelectableUIComponent.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIPanelButton::Declare(ClassTable& table) {
    table.Class<UIPanelButton, UIButton>("UIPanelButton").Field("FocusPart", &UIPanelButton::FocusPart);
}

} // namespace Assets::Scripts::Core::UI
