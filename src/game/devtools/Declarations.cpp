#include "game/core/GameClasses.h"

#include "game/devtools/SimLevel.h"
#include "game/devtools/TestBlockModel.h"
#include "game/devtools/TestWalkerModel.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel.h"
#include "game/devtools/panels/UIDeveloperQuestsPanel.h"
#include "game/devtools/panels/UIDevelopersPanel.h"
#include "game/devtools/panels/UIMiniAppConsole.h"

namespace Assets::Scripts {

void DeclareDevTools(ClassTable& table) {
    using namespace DevTools;
    SimLevel::Declare(table);
    TestBlockModel::Declare(table);
    TestWalkerModel::Declare(table);
    UIAppConsole::Declare(table);
    UIMiniAppConsole::Declare(table);
    UIDevelopersPanel::Declare(table);
    UIDeveloperLevelSelectionPanel::Declare(table);
    UIDeveloperQuestsPanel::Declare(table);
}

} // namespace Assets::Scripts
