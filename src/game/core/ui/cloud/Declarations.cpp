/*
 * Enters the dialogs of the cloud save and load flow into the class table, each through its own
 * static Declare, in one call.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/cloud/UIChoicePanel.h"
#include "game/core/ui/cloud/UISaveToCloudWarningPanel.h"
#include "game/core/ui/cloud/UISaveToCloudPanel.h"
#include "game/core/ui/cloud/UISaveToCloudSuccessPanel.h"
#include "game/core/ui/cloud/UISaveToCloudFailedPanel.h"
#include "game/core/ui/cloud/UILoadFromCloudWarningPanel.h"
#include "game/core/ui/cloud/UILoadFromCloudPanel.h"
#include "game/core/ui/cloud/UILoadProgressFromCloudSuccessPanel.h"
#include "game/core/ui/cloud/UILoadFromCloudFailedPanel.h"
#include "game/core/ui/cloud/UINoConnectionToGooglePlayGames.h"

namespace Assets::Scripts {

void DeclareUiCloud(ClassTable& table) {
    using namespace Core::UI;
    // Bases are declared before the classes that name them: UIChoicePanel first, then the warning
    // and message bases built on it, then the dialogs, such as UISaveToCloudWarningPanel on
    // UIWarningChoicePanel. A new dialog keeps this order by going below its base.
    UIChoicePanel::Declare(table);
    UIWarningChoicePanel::Declare(table);
    UIMessageChoicePanel::Declare(table);
    UISaveToCloudWarningPanel::Declare(table);
    UISaveToCloudPanel::Declare(table);
    UISaveToCloudSuccessPanel::Declare(table);
    UISaveToCloudFailedPanel::Declare(table);
    UILoadFromCloudWarningPanel::Declare(table);
    UILoadFromCloudPanel::Declare(table);
    UILoadProgressFromCloudSuccessPanel::Declare(table);
    UILoadFromCloudFailedPanel::Declare(table);
    UINoConnectionToGooglePlayGames::Declare(table);
}

} // namespace Assets::Scripts
