#include "game/core/ui/game/UIHubLevelPart.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIHubLevelPart::Declare(ClassTable& table) {
    table.Class<UIHubLevelPart, UILevelPart>("UIHubLevelPart");
}

} // namespace Assets::Scripts::Core::UI
