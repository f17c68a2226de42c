/*
 * Enters the pause panels in the class table, bases ahead of the classes derived from them.
 * UIStartupPanel shares the UIPausePanel base but is not entered here, and UIGameFailMenu derives
 * straight from UIPanel.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/pause/UIGameFailMenu.h"
#include "game/core/ui/pause/UIGamePausePanel.h"
#include "game/core/ui/pause/UIHubLevelPausePanel.h"
#include "game/core/ui/pause/UIIntroLevelPausePanel.h"
#include "game/core/ui/pause/UIPauseChoicesPanel.h"
#include "game/core/ui/pause/UIPausePanel.h"

namespace Assets::Scripts {

void DeclareUiPause(ClassTable& table) {
    using namespace Core::UI;
    UIPausePanel::Declare(table);
    UIPauseChoicesPanel::Declare(table);
    UIGamePausePanel::Declare(table);
    UIHubLevelPausePanel::Declare(table);
    UIIntroLevelPausePanel::Declare(table);
    UIGameFailMenu::Declare(table);
}

} // namespace Assets::Scripts
