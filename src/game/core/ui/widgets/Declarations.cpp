/*
 * Enters the widget classes in the class table by calling each one's static Declare, which names
 * the class and its template fields. The function keeps no state and makes no choices of its own.
 * A new widget needs both its include and its line in the list to be entered here; the header
 * alone does not register it.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/widgets/UIInventoryItemDatabase.h"
#include "game/core/ui/widgets/UIHighlightBtnAnimation.h"
#include "game/core/ui/widgets/UIIndicator.h"
#include "game/core/ui/widgets/UIBuildVersionInfo.h"
#include "game/core/ui/widgets/UIErrorScreen.h"
#include "game/core/ui/widgets/UIGame.h"
#include "game/core/ui/widgets/UILeaderBoardErrorPanel.h"
#include "game/core/ui/widgets/UILeaderBoardUserCell.h"
#include "game/core/ui/widgets/ProgressBarAnimation.h"
#include "game/core/ui/widgets/UIRawImageScrollEffect.h"
#include "game/core/ui/widgets/UITextWithDecodingEffect.h"
#include "game/core/ui/widgets/UIWaitingScreen.h"

namespace Assets::Scripts {

void DeclareUiWidgets(ClassTable& table) {
    using namespace Core::UI;
    UIInventoryItemDatabase::Declare(table);
    UIHighlightBtnAnimation::Declare(table);
    UIIndicator::Declare(table);
    UIBuildVersionInfo::Declare(table);
    UIErrorScreen::Declare(table);
    UIGame::Declare(table);
    UILeaderBoardErrorPanel::Declare(table);
    UILeaderBoardUserCell::Declare(table);
    ProgressBarAnimation::Declare(table);
    UIRawImageScrollEffect::Declare(table);
    UITextWithDecodingEffect::Declare(table);
    UIWaitingScreen::Declare(table);
}

} // namespace Assets::Scripts
