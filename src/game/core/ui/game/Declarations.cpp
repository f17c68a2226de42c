#include "game/core/GameClasses.h"

#include "game/core/ui/game/UIGameInputPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UIHubLevelPart.h"
#include "game/core/ui/game/UILevelPart.h"

namespace Assets::Scripts {

void DeclareUiGame(ClassTable& table) {
    using namespace Core::UI;
    UIGamePanel::Declare(table);
    UIGameInputPart::Declare(table);
    UILevelPart::Declare(table);
    UIHubLevelPart::Declare(table);
}

} // namespace Assets::Scripts
