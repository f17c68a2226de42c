/*
 * Holds typed pointers to the shared panels, so that code with access to the common part can name
 * a panel directly instead of searching for it. The pointers start as null, and Declare makes them
 * known by name to the class table. UIController takes the part in during its ManualAwake and
 * passes the panels on to its Show calls.
 */
#pragma once

#include "game/core/ui/UIPart.h"
#include "host/core/Fwd.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::DevTools {
class UIDeveloperLevelSelectionPanel;
class UIDeveloperQuestsPanel;
class UIDevelopersPanel;
}

namespace Assets::Scripts::Core::UI {

// Forward declarations suffice for the pointers below. Code that passes one of these panels on as
// a UIPanel must include that panel's own header, since the conversion to a base class needs the
// full type.
class UIAboutPanel;
class UIAttentionPanel;
class UIDeleteAccountProcessPanel;
class UIDeleteAccountResultPanel;
class UIDeleteAccountWarningPanel;
class UIErrorPanel;
class UILanguageSelectionPanel;
class UILoadFromCloudFailedPanel;
class UILoadFromCloudPanel;
class UILoadFromCloudWarningPanel;
class UILoadProgressFromCloudSuccessPanel;
class UILoadingLevelPanel;
class UILoginToGoogle;
class UILoginToGoogleFailedPanel;
class UILoginToGoogleWarningPanel;
class UINoConnectionToGooglePlayGames;
class UIRateUsPanel;
class UIRemoteDebugWarningPanel;
class UIResetProgressConfirmationPanel;
class UISaveToCloudFailedPanel;
class UISaveToCloudPanel;
class UISaveToCloudSuccessPanel;
class UISaveToCloudWarningPanel;
class UISettingsPanel;
class UIUpdateVersionPanel;
class UIWaitingPanel;
class UIPanel;

// The panels every scene shares, kept on the interface root for the whole run; each field is the one
// instance of its panel, named after the field.
class UICommonPart : public UIPart {
public:
    // Template-set.
    UILoadingLevelPanel* LoadingLevelPanel = nullptr;
    UIErrorPanel* ErrorPanel = nullptr;
    UIWaitingPanel* WaitingPanel = nullptr;
    UISettingsPanel* SettingsPanel = nullptr;
    UILanguageSelectionPanel* SelectLanguagePanel = nullptr;
    UIAboutPanel* AboutPanel = nullptr;
    // The three input setup panels are typed as the base class, so only what UIPanel offers can be
    // used through them. UIController shows this one and hands out its OnHide event.
    UIPanel* ScreenInputSetupPanel = nullptr;
    UIPanel* JoystickInputSetupPanel = nullptr;
    UIPanel* KeyboardInputSetupPanel = nullptr;
    UIResetProgressConfirmationPanel* ResetProgressConfirmationPanel = nullptr;
    UISaveToCloudWarningPanel* SaveToCloudWarningPanel = nullptr;
    UISaveToCloudPanel* SaveToCloudPanel = nullptr;
    UISaveToCloudSuccessPanel* SaveToCloudSuccessPanel = nullptr;
    UISaveToCloudFailedPanel* SaveToCloudFailedPanel = nullptr;
    UILoadFromCloudWarningPanel* LoadFromCloudWarningPanel = nullptr;
    UILoadFromCloudPanel* LoadFromCloudPanel = nullptr;
    UILoadProgressFromCloudSuccessPanel* LoadProgressFromCloudSuccessPanel = nullptr;
    UILoadFromCloudFailedPanel* LoadFromCloudFailedPanel = nullptr;
    UILoginToGoogleWarningPanel* LoginToGoogleWarningPanel = nullptr;
    UILoginToGoogle* LoginToGooglePanel = nullptr;
    UILoginToGoogleFailedPanel* LoginToGoogleFailedPanel = nullptr;
    UIDeleteAccountWarningPanel* DeleteAccountWarningPanel = nullptr;
    UIDeleteAccountProcessPanel* DeleteAccountProcessPanel = nullptr;
    // This and the next two fields share one class; only the field tells which outcome a panel
    // stands for.
    UIDeleteAccountResultPanel* DeleteAccountSuccessPanel = nullptr;
    UIDeleteAccountResultPanel* DeleteAccountFailedPanel = nullptr;
    UIDeleteAccountResultPanel* DeleteAccountUserDidntConfirmHimselfPanel = nullptr;
    UINoConnectionToGooglePlayGames* NoConnectionToGooglePlayGames = nullptr;
    // UIController also reads RatingConfirmed from this panel, and reports false while the pointer
    // is null.
    UIRateUsPanel* RateUsPanel = nullptr;
    UIUpdateVersionPanel* UpdateVersionPanel = nullptr;
    DevTools::UIDevelopersPanel* DevelopersPanel = nullptr;
    DevTools::UIDeveloperLevelSelectionPanel* DevelopersLevelSelectionPanel = nullptr;
    DevTools::UIDeveloperQuestsPanel* DeveloperQuestsPanel = nullptr;
    UIAttentionPanel* AttentionPanel = nullptr;
    UIRemoteDebugWarningPanel* RemoteDebugWarningPanel = nullptr;

    // Must list a new field too, under the same name as the member.
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
