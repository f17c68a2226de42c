/*
 * Registers the classes of the menu panels in the class table by calling the Declare of each in
 * turn. A new menu panel with its own Declare needs a line in DeclareUiMenus to be registered with
 * this group.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/menus/UISettingsPanel.h"
#include "game/core/ui/menus/UILanguageSelectionPanel.h"
#include "game/core/ui/menus/UIAboutPanel.h"
#include "game/core/ui/menus/UILogInSocialPanel.h"
#include "game/core/ui/menus/UIResetProgressConfirmationPanel.h"
#include "game/core/ui/menus/UIRateUsPanel.h"
#include "game/core/ui/menus/UIAttentionPanel.h"
#include "game/core/ui/menus/UIStartupPanel.h"
#include "game/core/ui/menus/UIRemoteDebugWarningPanel.h"

namespace Assets::Scripts {

void DeclareUiMenus(ClassTable& table) {
    using namespace Core::UI;
    UISettingsPanel::Declare(table);
    // The button class goes in ahead of the panel whose LanguageBtnTemplate field points to it.
    UILanguageSelectionPanel_LanguageBtn::Declare(table);
    UILanguageSelectionPanel::Declare(table);
    UIAboutPanel::Declare(table);
    UILogInSocialPanel::Declare(table);
    UIResetProgressConfirmationPanel::Declare(table);
    UIRateUsPanel::Declare(table);
    UIAttentionPanel::Declare(table);
    UIStartupPanel::Declare(table);
    UIRemoteDebugWarningPanel::Declare(table);
}

} // namespace Assets::Scripts
