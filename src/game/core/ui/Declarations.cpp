/*
 * Registers the interface classes in one ClassTable by calling each class's own Declare and then
 * the cloud, account and widget groups, which receive the same table.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/UIErrorPanel.h"
#include "game/core/ui/UIHeroInteraction.h"
#include "game/core/ui/UILoadingLevelPanel.h"
#include "game/core/ui/UIHeroInteraction.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/UIProgressBar.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/UIUpdateVersionPanel.h"
#include "game/core/ui/UIWaitingPanel.h"

namespace Assets::Scripts {

void DeclareUi(ClassTable& table) {
    using namespace Core::UI;
    UIController::Declare(table);
    // Declared ahead of UICommonPart, whose registration names UIPart as its base class.
    UIPart::Declare(table);
    UIPanel::Declare(table);
    UIHeroInteraction::Declare(table);
    UIDarknessEffect::Declare(table);
    UIProgressBar::Declare(table);
    UILoadingLevelPanel::Declare(table);
    UIErrorPanel::Declare(table);
    UIWaitingPanel::Declare(table);
    UICommonPart::Declare(table);
    UIStaticTextLocalizator::Declare(table);
    UIUpdateVersionPanel::Declare(table);
    // These three groups are functions of their own, so a class belonging to one of them is not
    // listed above.
    DeclareUiCloud(table);
    DeclareUiAccount(table);
    DeclareUiWidgets(table);
}

} // namespace Assets::Scripts
