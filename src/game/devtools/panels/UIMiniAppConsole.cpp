#include "game/devtools/panels/UIMiniAppConsole.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::DevTools {

void UIMiniAppConsole::Declare(ClassTable& table) {
    table.Class<UIMiniAppConsole, Core::UI::UIButton>("UIMiniAppConsole");
}

} // namespace Assets::Scripts::DevTools
