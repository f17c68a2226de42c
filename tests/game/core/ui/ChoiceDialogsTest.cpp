/*
 * Checks the cloud and account dialogs inside a started application. The first test runs a table:
 * for each row it shows the settings panel, puts a dialog over it, works one control or Esc, and
 * compares the reported choice and the way back with the row. The second rebuilds the engine for
 * three platform names and compares the look of the sign-in dialogs with what each should get.
 * Both reach the interface through the global application controller, so StartApplication has to
 * come first.
 */
#include "support/ShellFixture.h"

#include "game/core/input/InputManager.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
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
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/menus/UISettingsPanel.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace ShellTests {
namespace ChoiceDialogsTests {
namespace {

namespace UI = Core::UI;
using Core::Input::InputAction;

// None means that neither event was raised, which differs from Cancel: the caller is told nothing.
enum class Choice { None, Continue, Cancel };
// What the settings panel below was shown again with: nothing returned, no userData, the dialog, the control.
enum class Back { Stays, Plain, Dialog, Control };

// The helpers look the controller up on each call and keep no reference, since a test may replace
// the engine and start the application again. They dereference without a check, so they need a
// started application.
class ChoiceDialogsTest : public ShellTest {
protected:
    static UI::UIController& Interface() { return *ApplicationController::Instance()->UIController(); }
    static UI::UICommonPart& Common() { return *Interface().CommonPart; }
    static void Esc() {
        // Raises the input event itself, so the dialog is reached through the input manager's
        // subscribers without simulating a key.
        ApplicationController::Instance()->InputManager()->OnInputActionStarted.Raise(InputAction::Esc);
    }
};

// Every dialog of the cloud and account sequences, over the settings panel as the sequences show them, by
// each of its controls and by Esc: the choice it reports, whether it returns to the settings panel and with
// what, and that a return comes before the report.
TEST_F(ChoiceDialogsTest, EachDialogReportsItsChoiceByItsButtonsAndEsc) {
    StartApplication();
    UI::UICommonPart& common = Common();
    using Dialog = std::function<UI::UIChoicePanel*()>;
    using Control = std::function<UI::UIControl*(UI::UIChoicePanel&)>;
    // Casting to a reference throws std::bad_cast when a row pairs a dialog with a control of
    // another kind, so a mistake in the table fails the test instead of passing for a missing
    // button.
    const auto background = [](UI::UIChoicePanel& d) -> UI::UIControl* {
        return dynamic_cast<UI::UIWarningChoicePanel&>(d).Background;
    };
    const auto close = [](UI::UIChoicePanel& d) -> UI::UIControl* {
        return dynamic_cast<UI::UIWarningChoicePanel&>(d).CloseBtn;
    };
    const auto cancel = [](UI::UIChoicePanel& d) -> UI::UIControl* {
        return dynamic_cast<UI::UIWarningChoicePanel&>(d).CancelBtn;
    };
    const auto confirmWarning = [](UI::UIChoicePanel& d) -> UI::UIControl* {
        return dynamic_cast<UI::UIWarningChoicePanel&>(d).ConfirmBtn;
    };
    // Separate from confirmWarning because warning and message dialogs are different types, each
    // reached by its own cast for its ConfirmBtn.
    const auto confirm = [](UI::UIChoicePanel& d) -> UI::UIControl* {
        return dynamic_cast<UI::UIMessageChoicePanel&>(d).ConfirmBtn;
    };
    const auto breakOff = [](UI::UIChoicePanel& d) -> UI::UIControl* {
        return dynamic_cast<UI::UILoginToGoogle&>(d).BreakBtn;
    };
    // An empty function, which tests as false; the loop takes that as the sign to send Esc instead
    // of pressing a control.
    const Control esc = nullptr;
    struct Case {
        const char* name;
        Dialog dialog;
        Control control;
        Choice choice;
        Back back;
    };
    // These read the field of the common part when a row runs, not when the table is built, so a
    // missing panel shows up as a null under the name of its row.
    const Dialog saveWarning = [&] { return common.SaveToCloudWarningPanel; };
    const Dialog saving = [&] { return common.SaveToCloudPanel; };
    const Dialog saved = [&] { return common.SaveToCloudSuccessPanel; };
    const Dialog saveFailed = [&] { return common.SaveToCloudFailedPanel; };
    const Dialog loadWarning = [&] { return common.LoadFromCloudWarningPanel; };
    const Dialog loading = [&] { return common.LoadFromCloudPanel; };
    const Dialog loaded = [&] { return common.LoadProgressFromCloudSuccessPanel; };
    const Dialog loadFailed = [&] { return common.LoadFromCloudFailedPanel; };
    const Dialog noConnection = [&] { return common.NoConnectionToGooglePlayGames; };
    const Dialog signInWarning = [&] { return common.LoginToGoogleWarningPanel; };
    const Dialog signingIn = [&] { return common.LoginToGooglePanel; };
    const Dialog signInFailed = [&] { return common.LoginToGoogleFailedPanel; };
    const Dialog deleteWarning = [&] { return common.DeleteAccountWarningPanel; };
    const Dialog deleting = [&] { return common.DeleteAccountProcessPanel; };
    const Dialog deleted = [&] { return common.DeleteAccountSuccessPanel; };
    const Dialog deleteFailed = [&] { return common.DeleteAccountFailedPanel; };
    const Dialog unconfirmed = [&] { return common.DeleteAccountUserDidntConfirmHimselfPanel; };
    // Read a row as dialog, input, report, return. "saved: confirm" reports Continue and shows the
    // settings panel with no userData; "saved: Esc" reports the same but passes the dialog.
    // Similar dialogs do differ: the save warning's buttons pass the pressed control while the
    // load warning's pass the dialog, and Esc cancels a failed save but does nothing on a failed
    // load. A new row should be taken from the dialog's behaviour, not from its neighbour.
    const Case cases[] = {
        {"save warning: background", saveWarning, background, Choice::Cancel, Back::Control},
        {"save warning: close", saveWarning, close, Choice::Cancel, Back::Control},
        {"save warning: cancel", saveWarning, cancel, Choice::Cancel, Back::Control},
        {"save warning: confirm", saveWarning, confirmWarning, Choice::Continue, Back::Stays},
        {"save warning: Esc", saveWarning, esc, Choice::Cancel, Back::Dialog},
        {"saving: Esc", saving, esc, Choice::None, Back::Dialog},
        {"saved: confirm", saved, confirm, Choice::Continue, Back::Plain},
        {"saved: Esc", saved, esc, Choice::Continue, Back::Dialog},
        {"save failed: confirm", saveFailed, confirm, Choice::Continue, Back::Plain},
        {"save failed: Esc", saveFailed, esc, Choice::Cancel, Back::Dialog},
        {"load warning: background", loadWarning, background, Choice::Cancel, Back::Dialog},
        {"load warning: close", loadWarning, close, Choice::Cancel, Back::Dialog},
        {"load warning: cancel", loadWarning, cancel, Choice::Cancel, Back::Dialog},
        {"load warning: confirm", loadWarning, confirmWarning, Choice::Continue, Back::Stays},
        {"load warning: Esc", loadWarning, esc, Choice::Cancel, Back::Dialog},
        {"loading: Esc", loading, esc, Choice::None, Back::Dialog},
        {"loaded: confirm", loaded, confirm, Choice::Continue, Back::Stays},
        {"loaded: Esc", loaded, esc, Choice::None, Back::Stays},
        {"load failed: confirm", loadFailed, confirm, Choice::Continue, Back::Plain},
        {"load failed: Esc", loadFailed, esc, Choice::None, Back::Stays},
        {"no connection: confirm", noConnection, confirm, Choice::Continue, Back::Plain},
        {"no connection: Esc", noConnection, esc, Choice::Cancel, Back::Dialog},
        {"sign-in warning: background", signInWarning, background, Choice::Cancel, Back::Dialog},
        {"sign-in warning: close", signInWarning, close, Choice::Cancel, Back::Dialog},
        {"sign-in warning: cancel", signInWarning, cancel, Choice::Cancel, Back::Dialog},
        {"sign-in warning: confirm", signInWarning, confirmWarning, Choice::Continue, Back::Stays},
        {"sign-in warning: Esc", signInWarning, esc, Choice::Cancel, Back::Dialog},
        {"signing in: break", signingIn, breakOff, Choice::Cancel, Back::Dialog},
        {"signing in: Esc", signingIn, esc, Choice::Cancel, Back::Dialog},
        {"sign-in failed: confirm", signInFailed, confirm, Choice::Cancel, Back::Plain},
        {"sign-in failed: Esc", signInFailed, esc, Choice::Cancel, Back::Dialog},
        {"delete warning: background", deleteWarning, background, Choice::Cancel, Back::Control},
        {"delete warning: close", deleteWarning, close, Choice::Cancel, Back::Control},
        {"delete warning: cancel", deleteWarning, cancel, Choice::Cancel, Back::Control},
        {"delete warning: confirm", deleteWarning, confirmWarning, Choice::Continue, Back::Stays},
        {"delete warning: Esc", deleteWarning, esc, Choice::Cancel, Back::Dialog},
        {"deleting: Esc", deleting, esc, Choice::None, Back::Stays},
        {"deleted: confirm", deleted, confirm, Choice::Continue, Back::Plain},
        {"deleted: Esc", deleted, esc, Choice::Continue, Back::Dialog},
        {"delete failed: confirm", deleteFailed, confirm, Choice::Continue, Back::Plain},
        {"delete failed: Esc", deleteFailed, esc, Choice::Continue, Back::Dialog},
        {"not confirmed: confirm", unconfirmed, confirm, Choice::Continue, Back::Plain},
        {"not confirmed: Esc", unconfirmed, esc, Choice::Continue, Back::Dialog},
    };
    UI::UISettingsPanel* settings = common.SettingsPanel;
    for (const Case& c : cases) {
        // Rows marked Stays leave their dialog open, so each row begins by hiding everything.
        Interface().HideAll();
        Interface().Show(settings);
        UI::UIChoicePanel* dialog = c.dialog();
        ASSERT_NE(dialog, nullptr) << c.name;
        Interface().ShowPopupWithReplace(dialog);
        // Without this check a dialog that never opened could look like one that had already
        // returned to the settings panel.
        ASSERT_EQ(Interface().ActivePanel(), dialog) << c.name;

        // Both lists are new for each row and are declared before the subscriptions whose handlers
        // fill them, so they outlive those handlers.
        std::vector<Choice> reported;
        std::vector<bool> hiddenWhenReported;
        const auto watch = [&](Choice choice) {
            // The choice is copied because the parameter is gone once watch returns; the lists and
            // the dialog are locals of the row and can be held by reference.
            return [&, choice](UI::IUIPanelWithChoice* from) {
                EXPECT_EQ(from, dialog);
                reported.push_back(choice);
                // Taken at the moment of the report. Looking at the popups after the press could
                // not tell whether the return or the report came first.
                hiddenWhenReported.push_back(Interface().Popups().empty());
            };
        };
        Nodus::Subscription continued = dialog->OnContinue.Subscribe(watch(Choice::Continue));
        Nodus::Subscription cancelled = dialog->OnCancel.Subscribe(watch(Choice::Cancel));
        UI::UIControl* control = c.control ? c.control(*dialog) : nullptr;
        if (c.control) {
            ASSERT_NE(control, nullptr) << c.name;
            // A full press is down followed by up, on the control itself, so no pointer position
            // or layout is involved.
            control->ManualPressDown(nullptr);
            control->ManualPressUp(nullptr);
        } else {
            Esc();
        }

        // Comparing the whole list catches a choice reported twice or both events raised, not just
        // a wrong one: Continue raised twice gives two items against the expected one.
        EXPECT_EQ(reported, c.choice == Choice::None ? std::vector<Choice>{} : std::vector<Choice>{c.choice})
            << c.name;
        // A dialog that stays has not returned, so the checks on the settings panel do not apply
        // to it.
        if (c.back == Back::Stays) {
            EXPECT_EQ(Interface().ActivePanel(), dialog) << c.name << ": the dialog stays";
            continue;
        }
        EXPECT_TRUE(Interface().Popups().empty()) << c.name;
        EXPECT_EQ(Interface().ActivePanel(), settings) << c.name << ": the settings panel is active again";
        // The casts give the branches one common type, as a panel and a control are different
        // classes.
        const Host::Object* userData = c.back == Back::Dialog    ? static_cast<const Host::Object*>(dialog)
                                       : c.back == Back::Control ? static_cast<const Host::Object*>(control)
                                                                 : nullptr;
        // The sender is how the settings panel learns what it was shown again with, so it is
        // compared by identity with the dialog, the control or null.
        EXPECT_EQ(settings->Sender(), userData) << c.name;
        // Runs zero times for a row that returns without a report, such as "saving: Esc".
        for (const bool hidden : hiddenWhenReported)
            EXPECT_TRUE(hidden) << c.name << ": the return comes first";
    }
}

// The sign-in dialogs are dressed for the running platform's account provider when they are made: the
// confirm button's colour and icon and the message's text id and colour; the failure message takes the
// provider's text id.
TEST_F(ChoiceDialogsTest, TheSignInDialogsAreDressedForThePlatformsProvider) {
    const Host::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const Host::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    // The grey is given as a byte value: 50 of 255 is about 0.196 in each channel.
    const float g = 50.0f / 255.0f;
    const Host::Color grey(g, g, g, 1.0f);
    struct Case {
        std::string platform;
        Host::Color button;
        bool apple;
        bool play;
        Host::Color text;
    };
    // Android stands for the Google Play case, iPhone for Apple, and Headless, which is neither,
    // for the plain Google fallback.
    for (const Case& c :
         {Case{"Android", white, false, true, grey}, Case{"iPhone", black, true, false, white},
          Case{"Headless", white, false, false, grey}}) {
        // The dialogs take their look when they are made, so a new platform name needs a new
        // engine and a new start. The old engine goes first, then the game state is reset, and
        // after that the next engine is made.
        engine.reset();
        Core::ResetGameState();
        MakeEngine([&](Host::EngineOptions& options) { options.platformName = c.platform; });
        StartApplication();
        // Fetched inside the loop, after the start: the panels of the round before belonged to the
        // engine that was just dropped.
        UI::UILoginToGoogleWarningPanel& warning = *Common().LoginToGoogleWarningPanel;
        UI::UILoginToGoogleFailedPanel& failed = *Common().LoginToGoogleFailedPanel;
        Interface().Show(Common().SettingsPanel);
        Interface().ShowPopup(&warning);

        // The same order is used for icon, message and failure text: Apple first, then Google
        // Play, and Google when neither flag is set.
        const Host::Sprite* icon = c.apple  ? warning.ConfirmBtnIcon_Apple
                                   : c.play ? warning.ConfirmBtnIcon_GooglePlay
                                            : warning.ConfirmBtnIcon_Google;
        // Without this, an icon missing from the content would equal an image with no sprite and
        // the comparison below would pass.
        ASSERT_NE(icon, nullptr) << c.platform;
        EXPECT_EQ(warning.ConfirmBtnIconImg->sprite, icon) << c.platform;
        EXPECT_TRUE(warning.ConfirmBtnIconImg->sceneObject().activeSelf()) << c.platform;
        EXPECT_EQ(warning.ConfirmBtnImg->color, c.button) << c.platform;
        const Nodus::GuidEx& text = c.apple  ? warning.Message_Apple
                                    : c.play ? warning.Message_GooglePlay
                                             : warning.Message_Google;
        EXPECT_EQ(warning.Message->Id, text) << c.platform;
        EXPECT_EQ(warning.Message->Target->color, c.text) << c.platform;
        // The failure dialog takes the warning's place, as it would when a sign-in fails.
        Interface().ShowPopupWithReplace(&failed);
        const Nodus::GuidEx& failure = c.apple  ? failed.Message_Apple
                                       : c.play ? failed.Message_GooglePlay
                                                : failed.Message_Google;
        EXPECT_EQ(failed.Message->Id, failure) << c.platform;
        // If the two ids were equal, the comparison above could not tell the Apple text from the
        // Google Play one.
        EXPECT_NE(failed.Message_Apple, failed.Message_GooglePlay) << "the content names a text for each";
    }
}

} // namespace
} // namespace ChoiceDialogsTests
} // namespace ShellTests
