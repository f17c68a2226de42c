/*
 * Registers the play screen's interface classes in one class table by calling the static Declare
 * of each in turn. It keeps no state of its own, and what is stored for a class is decided in that
 * class's Declare.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/game/UIGameConsoleEffect.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGameEffects.h"
#include "game/core/ui/game/UIGameInputPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UIGameStatsPart.h"
#include "game/core/ui/game/UIGameSuccessAchievement.h"
#include "game/core/ui/game/UIGameSuccessPanel.h"
#include "game/core/ui/game/UIHubLevelPart.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/game/UITextWindow.h"
#include "game/core/ui/game/UITransferItemWindow.h"

namespace Assets::Scripts {

void DeclareUiGame(ClassTable& table) {
    using namespace Core::UI;
    // A class missing from this list is not registered by this function, even if its header is
    // included above. Several headers bring more than one class: twelve includes serve twenty-two
    // calls.
    UIGamePanel::Declare(table);
    UIGameInputPart::Declare(table);
    UIGamePanelInteractionView::Declare(table);
    UIAddsItemView::Declare(table);
    UILevelPart::Declare(table);
    UIHubLevelPart::Declare(table);
    UIWindow::Declare(table);
    UITextWindow::Declare(table);
    UISpeechWindow::Declare(table);
    UIDialog::Declare(table);
    UIMonolog::Declare(table);
    UIGameDialogPart::Declare(table);
    UIGameSuccessPanel::Declare(table);
    UIGameSuccessPanel_Achievement::Declare(table);
    UIGameLetterboxEffect::Declare(table);
    UIGameFocusLostEffect::Declare(table);
    UIGameStatsPart::Declare(table);
    UIScaleEffect::Declare(table);
    UIGameStatsPanel_LootItemView::Declare(table);
    UIGameStatsPart_SecretFoundLabel::Declare(table);
    UITransferItemWindow::Declare(table);
    // This one, for example, adds the class under its name with four fields: Owner, AsmCommands,
    // Console and CompleteSound.
    UIGameConsoleEffect::Declare(table);
}

} // namespace Assets::Scripts
