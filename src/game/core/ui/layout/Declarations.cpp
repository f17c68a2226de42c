/*
 * Registers the layout components in a class table by calling the Declare of each one in turn. A
 * component added to this group is registered here only once its own call is added to the list.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/layout/LevelInfoButton.h"
#include "game/core/ui/layout/LevelResultMenu.h"
#include "game/core/ui/layout/SelectableUIComponent.h"
#include "game/core/ui/layout/SetFPSBtn.h"
#include "game/core/ui/layout/TopologicalChildsSorter.h"
#include "game/core/ui/layout/UIPanelButton.h"

namespace Assets::Scripts {

void DeclareUiLayout(ClassTable& table) {
    using namespace Core::UI;
    TopologicalChildsSorter::Declare(table);
    SelectableUIComponent::Declare(table);
    UIPanelButton::Declare(table);
    LevelInfoButton::Declare(table);
    LevelResultMenu::Declare(table);
    SetFPSBtn::Declare(table);
}

} // namespace Assets::Scripts
