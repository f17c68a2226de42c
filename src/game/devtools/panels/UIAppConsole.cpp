#include "game/devtools/panels/UIAppConsole.h"

#include "game/common/classes/ClassTable.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::DevTools {

void UIAppConsole::ManualAwake() {
    mAwake = true;
    ChangeActiveState(false);
}

void UIAppConsole::ChangeActiveState(bool active) {
    mActive = active;
    sceneObject().SetActive(active);
}

void UIAppConsole::Declare(ClassTable& table) {
    table.Class<UIAppConsole>("UIAppConsole");
}

} // namespace Assets::Scripts::DevTools
