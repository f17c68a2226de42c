#include "game/core/ui/common/UIBackground.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIBackground::Declare(ClassTable& table) {
    table.Class<UIBackground, UIClickArea>("UIBackground");
}

void UIPanelSeparator::Declare(ClassTable& table) {
    table.Class<UIPanelSeparator, UIClickArea>("UIPanelSeparator");
}

} // namespace Assets::Scripts::Core::UI
