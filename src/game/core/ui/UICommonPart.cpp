/*
 * Describes UICommonPart to the class table, pairing each panel field's name with a pointer to
 * that member. The table can then reach a field of an instance by its name, while the code
 * elsewhere uses the typed member directly, as UIController does with the attention and rating
 * panels. The header only forward-declares the panel types, so their full definitions are included
 * here, apart from the input setup panels, which are held as plain UIPanel pointers. Nothing is
 * created or shown here.
 */
#include "game/core/ui/UICommonPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIErrorPanel.h"
#include "game/core/ui/UILoadingLevelPanel.h"
#include "game/core/ui/UIUpdateVersionPanel.h"
#include "game/core/ui/UIWaitingPanel.h"
#include "game/core/ui/account/UIDeleteAccountProcessPanel.h"
#include "game/core/ui/account/UIDeleteAccountResultPanel.h"
#include "game/core/ui/account/UIDeleteAccountWarningPanel.h"
#include "game/core/ui/account/UILoginToGoogle.h"
#include "game/core/ui/account/UILoginToGoogleFailedPanel.h"
#include "game/core/ui/account/UILoginToGoogleWarningPanel.h"
#include "game/core/ui/cloud/UILoadFromCloudFailedPanel.h"
#include "game/core/ui/cloud/UILoadFromCloudPanel.h"
#include "game/core/ui/cloud/UILoadFromCloudWarningPanel.h"
#include "game/core/ui/cloud/UILoadProgressFromCloudSuccessPanel.h"
#include "game/core/ui/cloud/UINoConnectionToGooglePlayGames.h"
#include "game/core/ui/cloud/UISaveToCloudFailedPanel.h"
#include "game/core/ui/cloud/UISaveToCloudPanel.h"
#include "game/core/ui/cloud/UISaveToCloudSuccessPanel.h"
#include "game/core/ui/cloud/UISaveToCloudWarningPanel.h"
#include "game/core/ui/menus/UIAboutPanel.h"
#include "game/core/ui/menus/UIAttentionPanel.h"
#include "game/core/ui/menus/UIRemoteDebugWarningPanel.h"
#include "game/core/ui/menus/UILanguageSelectionPanel.h"
#include "game/core/ui/menus/UIRateUsPanel.h"
#include "game/core/ui/menus/UIResetProgressConfirmationPanel.h"
#include "game/core/ui/menus/UISettingsPanel.h"
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel.h"
#include "game/devtools/panels/UIDeveloperQuestsPanel.h"
#include "game/devtools/panels/UIDevelopersPanel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

// Runs without an instance: it records where the fields lie, not what they point to. An entry
// therefore says nothing about whether a panel is present, and users of the fields still have to
// allow for null. When a panel is added, it needs both the member in the header and an entry here;
// a member without an entry is unknown to the table under its name.
void UICommonPart::Declare(ClassTable& table) {
    // UIPart is given as the base class. Each string repeats the C++ field name exactly, not the
    // type name, and the two can differ: SelectLanguagePanel holds a UILanguageSelectionPanel, and
    // LoginToGooglePanel holds a UILoginToGoogle. Renaming a member in C++ leaves its string
    // untouched, so the two have to be changed together, along with any data that refers to the
    // old name.
    table.Class<UICommonPart, UIPart>("UICommonPart")
        .Field("LoadingLevelPanel", &UICommonPart::LoadingLevelPanel)
        .Field("ErrorPanel", &UICommonPart::ErrorPanel)
        .Field("WaitingPanel", &UICommonPart::WaitingPanel)
        .Field("SettingsPanel", &UICommonPart::SettingsPanel)
        .Field("SelectLanguagePanel", &UICommonPart::SelectLanguagePanel)
        .Field("AboutPanel", &UICommonPart::AboutPanel)
        .Field("ScreenInputSetupPanel", &UICommonPart::ScreenInputSetupPanel)
        .Field("JoystickInputSetupPanel", &UICommonPart::JoystickInputSetupPanel)
        .Field("KeyboardInputSetupPanel", &UICommonPart::KeyboardInputSetupPanel)
        .Field("ResetProgressConfirmationPanel", &UICommonPart::ResetProgressConfirmationPanel)
        .Field("SaveToCloudWarningPanel", &UICommonPart::SaveToCloudWarningPanel)
        .Field("SaveToCloudPanel", &UICommonPart::SaveToCloudPanel)
        .Field("SaveToCloudSuccessPanel", &UICommonPart::SaveToCloudSuccessPanel)
        .Field("SaveToCloudFailedPanel", &UICommonPart::SaveToCloudFailedPanel)
        .Field("LoadFromCloudWarningPanel", &UICommonPart::LoadFromCloudWarningPanel)
        .Field("LoadFromCloudPanel", &UICommonPart::LoadFromCloudPanel)
        .Field("LoadProgressFromCloudSuccessPanel", &UICommonPart::LoadProgressFromCloudSuccessPanel)
        .Field("LoadFromCloudFailedPanel", &UICommonPart::LoadFromCloudFailedPanel)
        .Field("LoginToGoogleWarningPanel", &UICommonPart::LoginToGoogleWarningPanel)
        .Field("LoginToGooglePanel", &UICommonPart::LoginToGooglePanel)
        .Field("LoginToGoogleFailedPanel", &UICommonPart::LoginToGoogleFailedPanel)
        .Field("DeleteAccountWarningPanel", &UICommonPart::DeleteAccountWarningPanel)
        .Field("DeleteAccountProcessPanel", &UICommonPart::DeleteAccountProcessPanel)
        .Field("DeleteAccountSuccessPanel", &UICommonPart::DeleteAccountSuccessPanel)
        .Field("DeleteAccountFailedPanel", &UICommonPart::DeleteAccountFailedPanel)
        .Field("DeleteAccountUserDidntConfirmHimselfPanel", &UICommonPart::DeleteAccountUserDidntConfirmHimselfPanel)
        .Field("NoConnectionToGooglePlayGames", &UICommonPart::NoConnectionToGooglePlayGames)
        .Field("RateUsPanel", &UICommonPart::RateUsPanel)
        .Field("UpdateVersionPanel", &UICommonPart::UpdateVersionPanel)
        .Field("DevelopersPanel", &UICommonPart::DevelopersPanel)
        .Field("DevelopersLevelSelectionPanel", &UICommonPart::DevelopersLevelSelectionPanel)
        .Field("DeveloperQuestsPanel", &UICommonPart::DeveloperQuestsPanel)
        .Field("AttentionPanel", &UICommonPart::AttentionPanel)
        .Field("RemoteDebugWarningPanel", &UICommonPart::RemoteDebugWarningPanel);
}

} // namespace Assets::Scripts::Core::UI
