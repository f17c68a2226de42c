/*
 * Declares the six panels for signing in and deleting the account, by handing the same class table
 * to each one's own Declare. A panel added to this group needs its call here too, or this function
 * leaves it undeclared.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/account/UILoginToGoogleWarningPanel.h"
#include "game/core/ui/account/UILoginToGoogle.h"
#include "game/core/ui/account/UILoginToGoogleFailedPanel.h"
#include "game/core/ui/account/UIDeleteAccountWarningPanel.h"
#include "game/core/ui/account/UIDeleteAccountProcessPanel.h"
#include "game/core/ui/account/UIDeleteAccountResultPanel.h"

namespace Assets::Scripts {

void DeclareUiAccount(ClassTable& table) {
    using namespace Core::UI;
    UILoginToGoogleWarningPanel::Declare(table);
    UILoginToGoogle::Declare(table);
    UILoginToGoogleFailedPanel::Declare(table);
    UIDeleteAccountWarningPanel::Declare(table);
    UIDeleteAccountProcessPanel::Declare(table);
    UIDeleteAccountResultPanel::Declare(table);
}

} // namespace Assets::Scripts
