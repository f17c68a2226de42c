/*
 * Wires the settings controls to the settings store, runs the cloud save and load dialogs, and
 * hosts the debug responder behind the hidden click area. OnCreated attaches the control handlers;
 * Show loads stored values into the controls and starts following volume and language changes,
 * which Hide ends along with the responder. Sliders and radio groups are refreshed through silent
 * setters, so a refresh does not write back to the store. The cloud sequences are static
 * coroutines that work on the common part and wait on PanelShowResponse. A tool's pending request
 * for debug mode is a flag in DebugLinkSettings, shared by the warning routine, Hide and
 * AnswerDebugRequest.
 */
#include "game/core/ui/menus/UISettingsPanel.h"

#include "game/common/SpriteReference.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/debuglink/DebugLinkSettings.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/cloud/IUIPanelWithChoice.h"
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
#include "game/core/ui/common/UIRadioButton.h"
#include "game/core/ui/common/UIRadioButtonsGroup.h"
#include "game/core/ui/common/UISimpleClickArea.h"
#include "game/core/ui/menus/ReturnControls.h"
#include "game/core/ui/menus/UILanguageSelectionPanel.h"
#include "game/core/ui/menus/UIRemoteDebugWarningPanel.h"
#include "game/core/ui/menus/UIResetProgressConfirmationPanel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "host/render/Sprite.h"
#include "host/tasks/TaskScheduler.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "nodus/network/debugging/DebugServer.h"
#include "nodus/network/debugging/DebugSettings.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <exception>

namespace Assets::Scripts::Core::UI {

namespace UISettingsPanelFile {

using Nodus::Network::Debugging::DebugServer;
using Nodus::Network::Debugging::DebugSettings;
using Choice = UISettingsPanel::PanelShowResponse::Choice;

// The pending request and this run's debug state live in this context part, not in the panel,
// which is why ChangeDebug can be static.
DebugLink::DebugLinkSettings& Link() {
    return GameContext::Current().Part<DebugLink::DebugLinkSettings>();
}

// Without an application or its settings the answer is false, so the responder can still be
// started.
bool PlayerDebug() {
    const ApplicationController* application = ApplicationController::Instance();
    const Storage::UserSettingsInfo* settings =
        application != nullptr ? application->UserSettingsInfo() : nullptr;
    return settings != nullptr && settings->Debug();
}

// Throws instead of returning null because the sequences cannot go on without it.
// CheckAuthenticated calls it first, so a missing application ends a sequence before its first
// dialog.
ApplicationController& Application() {
    ApplicationController* application = ApplicationController::Instance();
    if (application == nullptr) throw std::logic_error("The cloud sequences need the application.");
    return *application;
}

// Shows a dialog of the common part over what is up, replacing an earlier dialog of the sequence.
IUIPanelWithChoice& ShowDialog(UICommonPart& owner, UIPanel* dialog) {
    // A null dialog also casts to null, so an unset field and a panel without the choice interface
    // both end in the throw below, before anything is shown.
    auto* choice = dynamic_cast<IUIPanelWithChoice*>(dialog);
    if (choice == nullptr || owner.Controller == nullptr)
        throw std::logic_error("The common part lacks a dialog of the cloud sequences.");
    // The dialog is up before the caller wraps the result in a PanelShowResponse; only choices
    // raised after this call returns are seen.
    owner.Controller->ShowPopupWithReplace(dialog);
    return *choice;
}

// A control the template left unset is skipped. The action is copied into the handler, so callers
// may pass a temporary lambda, but whatever it captures by reference or pointer must outlive the
// control's clicks.
void ShowFrom(UIControl* control, const std::function<void()>& action) {
    if (control != nullptr) control->OnClick.Add([action](UIControl*) { action(); });
}

} // namespace UISettingsPanelFile

using namespace UISettingsPanelFile;

// The handlers capture this, so the object has to stay in place while subscribed. With a null
// panel nothing is subscribed, and only the overload that takes a task can complete.
UISettingsPanel::PanelShowResponse::PanelShowResponse(IUIPanelWithChoice* panel) : mPanel(panel) {
    if (mPanel == nullptr) return;
    mCancel = mPanel->OnCancel.Subscribe([this](IUIPanelWithChoice*) { Finish(Choice::Cancel); });
    mContinue = mPanel->OnContinue.Subscribe([this](IUIPanelWithChoice*) { Finish(Choice::Continue); });
}

// Drops both handlers before the object they point to goes away. Result and completion stay
// readable, and a second call changes nothing.
void UISettingsPanel::PanelShowResponse::Dispose() {
    mCancel = {};
    mContinue = {};
}

void UISettingsPanel::PanelShowResponse::Finish(Choice choice) {
    // The first choice wins: a Cancel followed by a Continue before the waiter looks again stays
    // Cancel.
    if (mComplete) return;
    mResult = choice;
    mComplete = true;
}

// Returns without yielding when the choice was already made.
Host::Task<void> UISettingsPanel::PanelShowResponse::WaitForChoice() {
    while (!mComplete) co_await Host::Task<>::Yield();
}

Host::Task<void> UISettingsPanel::PanelShowResponse::WaitForChoice(Host::Task<void>& task) {
    try {
        co_await task;
        // Set directly and not through Finish, which would ignore it if a button had been pressed
        // meanwhile. A Cancel click halfway through a task that then succeeds is overwritten with
        // Continue here.
        mResult = Choice::Continue;
    } catch (...) {
        // The exception stops here and becomes a result, so the awaiting sequence can go on to its
        // failure dialog.
        mResult = Choice::Error;
        Host::LogException(std::current_exception());
    }
    mComplete = true;
}

// Defined here and not in the header, where DebugServer is only forward-declared and the
// unique_ptr member could not be destroyed.
UISettingsPanel::UISettingsPanel() = default;

// Covers a panel destroyed while the responder still runs. Unlike StopDebugService it takes no
// last update step, so no callback is run into a panel that is being torn down.
UISettingsPanel::~UISettingsPanel() {
    if (mDebugServer != nullptr) mDebugServer->Dispose();
}

// Null when the owner is unset or is not the common part; callers check before using it.
UICommonPart* UISettingsPanel::CommonPart() const { return dynamic_cast<UICommonPart*>(Owner); }

// Looked up on each call and possibly null, so handlers skip their write when there is no store.
Storage::UserSettingsInfo* UISettingsPanel::Settings() {
    ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->UserSettingsInfo() : nullptr;
}

// The scheduler takes over the task, so hiding the panel does not stop it. The common part passed
// to a sequence by reference must therefore outlive it.
void UISettingsPanel::Run(Host::Task<void> sequence) {
    Host::Engine::Current().tasks().Detach(std::move(sequence));
}

void UISettingsPanel::OnCreated() {
    UIPanel::OnCreated();
    ReturnOnClick(*this, {Background, CloseBtn});
    // Resolved at click time. A non-null controller also proves that CommonPart() is non-null,
    // which is why the handlers below dereference it without a check of their own.
    const auto controller = [this] {
        UICommonPart* common = CommonPart();
        return common != nullptr ? common->Controller : nullptr;
    };
    ShowFrom(SelectLanguageMenuBtn, [this, controller] {
        if (UIController* root = controller()) root->ShowPopup(CommonPart()->SelectLanguagePanel, SelectLanguageMenuBtn);
    });
    ShowFrom(ResetGameProgressBtn, [this, controller] {
        if (UIController* root = controller()) root->Show(CommonPart()->ResetProgressConfirmationPanel);
    });
    ShowFrom(SaveToCloudBtn, [this] {
        if (UICommonPart* common = CommonPart())
            Run(SaveProgressToCloud(*common, ApplicationController::GetPlatform()));
    });
    // The panel goes along as the sender and is handed on at the very end of the sequence, long
    // after this click has returned.
    ShowFrom(LoadFromCloudBtn, [this] {
        if (UICommonPart* common = CommonPart())
            Run(LoadProgressFromCloud(*common, this, ApplicationController::GetPlatform()));
    });
    // Pairs each button with a member pointer instead of a panel, so the screen is read from the
    // common part when the button is clicked, not while the panel is being created.
    const std::pair<UIButton*, UIPanel* UICommonPart::*> setups[] = {
        {ShowScreenInputSetupMenuBtn, &UICommonPart::ScreenInputSetupPanel},
        {ShowJoystickInputSetupMenuBtn, &UICommonPart::JoystickInputSetupPanel},
        {ShowKeyboardInputSetupMenuBtn, &UICommonPart::KeyboardInputSetupPanel},
    };
    for (const auto& setup : setups) {
        // Copied into a local that the handler captures by value, since the table is gone once
        // OnCreated returns.
        UIPanel* UICommonPart::*screen = setup.second;
        ShowFrom(setup.first, [this, controller, screen] {
            if (UIController* root = controller()) root->Show(CommonPart()->*screen);
        });
    }
    // Only flips the stored flag. The icon and slider are redrawn in OnEffectsVolumeChanged, so
    // they are not touched here.
    ShowFrom(EffectsMuteBtn, [] {
        if (Storage::UserSettingsInfo* settings = Settings()) settings->SetEffectsMute(!settings->EffectsMute());
    });
    ShowFrom(MusicVolumeMuteBtn, [] {
        if (Storage::UserSettingsInfo* settings = Settings()) settings->SetMusicMute(!settings->MusicMute());
    });
    // The way back from the store uses SetValueWithoutNotify, which keeps this handler from
    // answering its own change.
    if (EffectVolumeSlider != nullptr)
        EffectVolumeSlider->onValueChanged.Add([](float value) {
            if (Storage::UserSettingsInfo* settings = Settings()) settings->SetEffectsVolume(value);
        });
    if (MusicVolumeSlider != nullptr)
        MusicVolumeSlider->onValueChanged.Add([](float value) {
            if (Storage::UserSettingsInfo* settings = Settings()) settings->SetMusicVolume(value);
        });
    // The button's position in the group is the value: the third button gives index 2 and stores
    // FpsMax. A button that is not in the list, null included, stores nothing.
    if (FpsButtonsGroup != nullptr)
        mFpsChoices = FpsButtonsGroup->OnActiveBtnChanged.Subscribe([this](UIRadioButton* button) {
            const auto& buttons = FpsButtonsGroup->Buttons;
            const auto found = std::find(buttons.begin(), buttons.end(), button);
            Storage::UserSettingsInfo* settings = Settings();
            if (found != buttons.end() && settings != nullptr)
                settings->SetPerformance(ConvertBtnIndexToFps(static_cast<std::size_t>(found - buttons.begin())));
        });
    // Works by position like the frame rate group, with its own order: the second button gives
    // index 1 and stores ThreeQuarter.
    if (ResolutionScaleButtonsGroup != nullptr)
        mResolutionChoices = ResolutionScaleButtonsGroup->OnActiveBtnChanged.Subscribe([this](UIRadioButton* button) {
            const auto& buttons = ResolutionScaleButtonsGroup->Buttons;
            const auto found = std::find(buttons.begin(), buttons.end(), button);
            Storage::UserSettingsInfo* settings = Settings();
            if (found != buttons.end() && settings != nullptr)
                settings->SetResolutionScale(
                    ConvertBtnIndexToResolutionScale(static_cast<std::size_t>(found - buttons.begin())));
        });
    // No subscription follows this setting, so the handler redraws the icon itself.
    ShowFrom(ShowFPSButton, [this] {
        if (Storage::UserSettingsInfo* settings = Settings()) settings->SetShowFps(!settings->ShowFps());
        RefreshFpsIcon();
    });
    if (UnlockDevelopModeBtn != nullptr)
        UnlockDevelopModeBtn->OnClick.Add([this](UISimpleClickArea*) { UnlockDevelopMode(); });

    // Filled before the first OnTabChanged, which walks this list to switch the tabs.
    mTabs = {{PlayerTab, PlayerTabBtn}, {InputTab, InputTabBtn}, {SoundTab, SoundTabBtn}, {GraphicsTab, GraphicsTabBtn}};
    if (TabsButtonsGroup != nullptr) {
        mTabChanges = TabsButtonsGroup->OnActiveBtnChanged.Subscribe([this](UIRadioButton* button) { OnTabChanged(button); });
        // Marks the button silently; the direct call below then does the first switch, and does it
        // even when the template has no button group.
        TabsButtonsGroup->SetActiveWithoutNotification(PlayerTabBtn);
    }
    OnTabChanged(PlayerTabBtn);
    RefreshFpsIcon();
}

// The selector takes over the button's anchored position unchanged, so it lines up only if both
// are laid out against the same reference. With a null button it stays where it is.
void UISettingsPanel::OnTabChanged(UIRadioButton* button) {
    if (TabSelectorRoot != nullptr && button != nullptr && button->RectTransform() != nullptr)
        TabSelectorRoot->anchoredPosition = button->RectTransform()->anchoredPosition;
    // Every tab is set, not just the old and new one, so the result does not depend on what was
    // active before. With SoundTabBtn, SoundTab goes on and the tabs paired with other buttons go
    // off.
    for (const auto& [tab, tabButton] : mTabs)
        if (tab != nullptr) tab->SetActive(tabButton == button);
}

void UISettingsPanel::RefreshFpsIcon() {
    const Storage::UserSettingsInfo* settings = Settings();
    if (ShowFPSButtonIcon != nullptr && settings != nullptr)
        ShowFPSButtonIcon->sprite = settings->ShowFps() ? ShowFPSButtonIconEnable : ShowFPSButtonIconDisable;
}

// Changes made while the panel was hidden were not followed, so the shown values are read again
// here.
void UISettingsPanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    // The flag keeps a second Show without a Hide between from registering the panel twice.
    if (!mListening) {
        Localization::LocalizationManager::Add(this);
        mListening = true;
    }
    ChangeLocalization();
    Storage::UserSettingsInfo* settings = Settings();
    if (settings != nullptr) {
        // Set without notification, or loading the stored value would run the handler that writes
        // it. A stored Fps60 marks button 1.
        if (FpsButtonsGroup != nullptr)
            FpsButtonsGroup->SetActiveWithoutNotification(ConvertFpsToBtnIndex(settings->Performance()));
        if (ResolutionScaleButtonsGroup != nullptr)
            ResolutionScaleButtonsGroup->SetActiveWithoutNotification(
                ConvertResolutionScaleToBtnIndex(settings->ResolutionScale()));
        RefreshFpsIcon();
        // Assigning replaces the subscription of an earlier Show, so repeated calls do not pile up
        // handlers.
        mEffectsVolume = settings->OnEffectsVolumeChanged.Subscribe([this] { OnEffectsVolumeChanged(); });
        mMusicVolume = settings->OnMusicVolumeChanged.Subscribe([this] { OnMusicVolumeChanged(); });
        // The events report only later changes; these two calls draw the current state.
        OnEffectsVolumeChanged();
        OnMusicVolumeChanged();
    }
    // Clicks do not carry over: two clicks before hiding and one after showing again count as one.
    mUnlockDebugModeBtnCurrentClickNum = 0;
}

void UISettingsPanel::Hide() {
    // A request left unanswered is declined.
    StopRoutine(mAskRoutine);
    // The asking routine is stopped before this, so it cannot give a second answer. Without a
    // pending request the call does nothing.
    AnswerDebugRequest(false);
    mEffectsVolume = {};
    mMusicVolume = {};
    // Mirrors the guard in Show, so a Hide without a preceding Show removes nothing.
    if (mListening) {
        Localization::LocalizationManager::Remove(this);
        mListening = false;
    }
    StopDebugService();
    UIPanel::Hide();
}

void UISettingsPanel::ChangeLocalization() {
    using Localization::LocalizationManager;
    const int index = LocalizationManager::GetPackIndex(LocalizationManager::GetLanguage());
    // A language without a pack leaves the previous label and flag in place.
    if (index < 0) return;
    const LocalizationManager::LanguagePackDesc desc = LocalizationManager::GetPackDesc(index);
    if (LanguageBtnLabel != nullptr) LanguageBtnLabel->text = desc.NativeName;
    if (LanguageBtnFlagImage != nullptr) {
        Common::SpriteReference flag = desc.NativeFlag;
        LanguageBtnFlagImage->sprite = flag.Value();
    }
}

// Icon and slider both follow the derived volume: 0 shows the mute-on icon with the slider at 0,
// while 0.4 shows the mute-off icon with the slider at 0.4.
void UISettingsPanel::OnEffectsVolumeChanged() {
    const Storage::UserSettingsInfo* settings = Settings();
    if (settings == nullptr) return;
    const float volume = settings->DerivedEffectsVolume();
    if (EffectsMuteButtonImage != nullptr)
        EffectsMuteButtonImage->sprite = volume <= 0.0f ? EffectsMuteOnButtonIcon : EffectsMuteOffButtonIcon;
    // A notifying setter would send the derived volume through SetEffectsVolume and replace the
    // player's stored value with it.
    if (EffectVolumeSlider != nullptr) EffectVolumeSlider->SetValueWithoutNotify(volume);
}

// Same rules as for the effects, and the same need for the silent setter, here guarding the value
// stored by SetMusicVolume.
void UISettingsPanel::OnMusicVolumeChanged() {
    const Storage::UserSettingsInfo* settings = Settings();
    if (settings == nullptr) return;
    const float volume = settings->DerivedMusicVolume();
    if (MusicMuteButtonImage != nullptr)
        MusicMuteButtonImage->sprite = volume <= 0.0f ? MusicMuteOnButtonIcon : MusicMuteOffButtonIcon;
    if (MusicVolumeSlider != nullptr) MusicVolumeSlider->SetValueWithoutNotify(volume);
}

// The cases follow the order of the buttons in FpsButtonsGroup, so reordering them there means
// changing this switch and ConvertFpsToBtnIndex together. Index 0 and an index such as 5 both give
// Fps30.
Storage::Performance UISettingsPanel::ConvertBtnIndexToFps(std::size_t index) {
    switch (index) {
    case 1: return Storage::Performance::Fps60;
    case 2: return Storage::Performance::FpsMax;
    default: return Storage::Performance::Fps30;
    }
}

// The fallback is the last button here: 0 gives Half, 1 gives ThreeQuarter, and 2 or anything
// above gives One.
Storage::ResolutionScale UISettingsPanel::ConvertBtnIndexToResolutionScale(std::size_t index) {
    switch (index) {
    case 0: return Storage::ResolutionScale::Half;
    case 1: return Storage::ResolutionScale::ThreeQuarter;
    default: return Storage::ResolutionScale::One;
    }
}

// Inverse of ConvertBtnIndexToFps for the three buttons: Fps60 gives 1, and 1 gives Fps60 again. A
// new rate needs a case in both, or it shows as button 0.
std::size_t UISettingsPanel::ConvertFpsToBtnIndex(Storage::Performance fps) {
    switch (fps) {
    case Storage::Performance::Fps60: return 1;
    case Storage::Performance::FpsMax: return 2;
    default: return 0;
    }
}

// Inverse of ConvertBtnIndexToResolutionScale; One has no case of its own and reaches index 2
// through the default.
std::size_t UISettingsPanel::ConvertResolutionScaleToBtnIndex(Storage::ResolutionScale scale) {
    switch (scale) {
    case Storage::ResolutionScale::Half: return 0;
    case Storage::ResolutionScale::ThreeQuarter: return 1;
    default: return 2;
    }
}

// Providers other than GooglePlay get false without a dialog, so the sequence ends with nothing
// shown.
Host::Task<bool> UISettingsPanel::CheckAuthenticated(UICommonPart& owner, Storage::Provider provider) {
    if (Application().IsAuthenticated()) co_return true;
    if (provider != Storage::Provider::GooglePlay) co_return false;
    PanelShowResponse response(&ShowDialog(owner, owner.NoConnectionToGooglePlayGames));
    co_await response.WaitForChoice();
    // Either answer gives false and the sign-in state is not asked again, so the player has to
    // start the save or load anew.
    co_return false;
}

Host::Task<void> UISettingsPanel::SaveProgressToCloud(UICommonPart& owner, Storage::Provider provider) {
    if (!co_await CheckAuthenticated(owner, provider)) co_return;
    {
        // The inner scope ends this response, and with it its subscriptions, before the next
        // dialog is shown.
        PanelShowResponse warning(&ShowDialog(owner, owner.SaveToCloudWarningPanel));
        co_await warning.WaitForChoice();
        if (warning.Result() != Choice::Continue) co_return;
    }
    // Created only after the player agreed, and kept in a named local because SaveToCloud takes it
    // by reference and awaits it across suspensions.
    Host::Task<void> save = Application().SaveProgressToCloud();
    co_await SaveToCloud(owner, save);
}

// The caller's task must stay alive until this coroutine ends. Its failure does not come out as an
// exception; it only selects the failed dialog.
Host::Task<void> UISettingsPanel::SaveToCloud(UICommonPart& owner, Host::Task<void>& task) {
    Choice result = Choice::Error;
    {
        PanelShowResponse progress(&ShowDialog(owner, owner.SaveToCloudPanel));
        co_await progress.WaitForChoice(task);
        result = progress.Result();
    }
    // The casts give both branches the common type the conditional operator needs, as the two
    // dialogs are of different classes.
    UIPanel* outcome = result == Choice::Continue ? static_cast<UIPanel*>(owner.SaveToCloudSuccessPanel)
                                                  : static_cast<UIPanel*>(owner.SaveToCloudFailedPanel);
    PanelShowResponse answer(&ShowDialog(owner, outcome));
    // Waits only for the dialog to be answered; which button was pressed makes no difference.
    co_await answer.WaitForChoice();
}

// Shows a dialog of its own only for failure. On success it returns true with the progress dialog
// not closed here, and LoadProgressFromCloud puts the success dialog in its place.
Host::Task<bool> UISettingsPanel::LoadFromCloud(UICommonPart& owner, Host::Task<void>& task) {
    {
        PanelShowResponse progress(&ShowDialog(owner, owner.LoadFromCloudPanel));
        co_await progress.WaitForChoice(task);
        if (progress.Result() == Choice::Continue) co_return true;
    }
    PanelShowResponse failed(&ShowDialog(owner, owner.LoadFromCloudFailedPanel));
    co_await failed.WaitForChoice();
    co_return false;
}

// Each step can end the sequence: not signed in, warning not confirmed, or load failed. If the
// load throws, the result is Error, the failed dialog is answered, LoadFromCloud returns false and
// no level is selected.
Host::Task<void> UISettingsPanel::LoadProgressFromCloud(UICommonPart& owner, Host::Object* sender,
                                                        Storage::Provider provider) {
    if (!co_await CheckAuthenticated(owner, provider)) co_return;
    {
        PanelShowResponse warning(&ShowDialog(owner, owner.LoadFromCloudWarningPanel));
        co_await warning.WaitForChoice();
        if (warning.Result() != Choice::Continue) co_return;
    }
    Host::Task<void> load = Application().LoadProgressFromCloud();
    if (!co_await LoadFromCloud(owner, load)) co_return;
    {
        PanelShowResponse success(&ShowDialog(owner, owner.LoadProgressFromCloudSuccessPanel));
        co_await success.WaitForChoice();
    }
    // Reached only after a successful load, and only once the success dialog was answered, by
    // whichever button.
    GameContext::Current().Progress().SelectLevelAfterShowLogo(sender);
}

void UISettingsPanel::UnlockDevelopMode() {
    ++mUnlockDebugModeBtnCurrentClickNum;
    // Clicks 1 and 2 only count; the third meets 3 >= 3 and starts the responder, and a fourth
    // finds it running. If the start failed the pointer is still null, so with >= each further
    // click tries again.
    if (mUnlockDebugModeBtnCurrentClickNum >= UnlockDebugModeBtnClickNum && mDebugServer == nullptr)
        StartDebugService();
}

void UISettingsPanel::StartDebugService() {
    const DebugLink::DebugLinkSettings& link = Link();
    try {
        // The callbacks capture this, which holds because the panel owns the server. The first
        // puts a switch in force and then reports it; the second only records a request for the
        // player to answer.
        mDebugServer = std::make_unique<DebugServer>(
            DebugSettings::Id, link.PortOf(DebugLink::DebugLinkSettings::Discovery, DebugSettings::Port),
            link.DebugInForce(PlayerDebug()),
            [this](bool debug) {
                ChangeDebug(debug);
                OnDebugSwitch.Raise(debug, DebugSwitchOutcome::Applied);
            },
            [this] { OnRemoteOnAsked(); }, link.Address);
    } catch (...) {
        // The assignment did not happen, so the pointer stays null, no routine is started and the
        // panel works on without a responder.
        Host::LogException(std::current_exception(), this);
        return;
    }
    // The port is read back from the server instead of repeating the one asked for, so listeners
    // learn where it really listens.
    OnDebugDiscoveryListening.Raise(link.Address, mDebugServer->Port());
    mDebugRoutine = StartRoutine(RunDebugService());
}

// Advances the server's update by one step per frame until it has no more. It uses mDebugServer
// directly, so it may start only after the server is set and must be stopped before the server is
// released.
Host::Routine UISettingsPanel::RunDebugService() {
    DebugServer::Routine routine = mDebugServer->Update();
    while (routine.MoveNext()) co_await Host::NextFrame{};
}

void UISettingsPanel::StopDebugService() {
    if (mDebugServer == nullptr) return;
    // Stopped first, so the per-frame update is not advanced again on a server that is being
    // closed.
    StopRoutine(mDebugRoutine);
    mDebugServer->Dispose();
    // What came in since the last frame is still told.
    DebugServer::Routine last = mDebugServer->Update();
    // One single step, which may still run the callbacks given in StartDebugService; the server is
    // therefore released only after it.
    last.MoveNext();
    mDebugServer.reset();
}

void UISettingsPanel::OnRemoteOnAsked() {
    DebugLink::DebugLinkSettings& link = Link();
    // Tools may repeat their request; while one is pending, further ones raise no event and open
    // no second dialog.
    if (link.RemoteOnAsked) return;
    link.RemoteOnAsked = true;
    Host::Log("debug switch: a remote viewer asks for debug mode on; it waits for the player's answer");
    OnDebugSwitch.Raise(true, DebugSwitchOutcome::Asked);
    UICommonPart* common = CommonPart();
    // Without a dialog to show, the request stays pending and can still be settled through
    // AnswerDebugRequest, for example by a listener of the event above.
    if (common != nullptr && common->RemoteDebugWarningPanel != nullptr && common->Controller != nullptr)
        mAskRoutine = StartRoutine(AskRemoteDebug());
}

Host::Routine UISettingsPanel::AskRemoteDebug() {
    // Dereferenced unchecked because OnRemoteOnAsked starts this routine only when the common
    // part, its warning panel and its controller exist.
    UICommonPart& common = *CommonPart();
    UIRemoteDebugWarningPanel* warning = common.RemoteDebugWarningPanel;
    // Subscribed before the warning is shown, so a choice cannot slip by in between.
    PanelShowResponse response(warning);
    common.Controller->ShowPopupWithReplace(warning);
    // The request may also be answered, or dropped by a tool's Off, while the warning is up.
    while (!response.Complete() && Link().RemoteOnAsked) co_await Host::NextFrame{};
    // The loop also ends when the request flag was cleared elsewhere; the response is then
    // incomplete and counts as not confirmed.
    const bool confirmed = response.Complete() && response.Result() == PanelShowResponse::Choice::Continue;
    // Its confirm button leaves the warning up for what comes next; nothing does here.
    if ((confirmed || !response.Complete()) && warning->Active()) common.Controller->ReturnToPreviousPanel(warning);
    // On Continue this puts debug mode in force, on Cancel it declines. If the request was settled
    // elsewhere the flag is already false and the call returns without a second event.
    AnswerDebugRequest(confirmed);
}

void UISettingsPanel::AnswerDebugRequest(bool confirmed) {
    DebugLink::DebugLinkSettings& link = Link();
    if (!link.RemoteOnAsked) return;
    // Cleared before the event goes out, so a listener that calls back into this method finds no
    // request and cannot answer it twice.
    link.RemoteOnAsked = false;
    OnDebugSwitch.Raise(true, confirmed ? DebugSwitchOutcome::Applied : DebugSwitchOutcome::Declined);
    if (!confirmed) return;
    ChangeDebug(true);
    // The responder keeps its own debug state, given to it at the start, and has to be told as
    // well. It may be absent when the answer comes.
    if (mDebugServer != nullptr) mDebugServer->SetDebug(true);
}

// Switching off also drops a pending request, which makes AskRemoteDebug leave its loop and take
// the warning down. Switching on leaves the flag alone, since AnswerDebugRequest has cleared it by
// then.
void UISettingsPanel::ChangeDebug(bool value) {
    DebugLink::DebugLinkSettings& link = Link();
    link.DebugThisRun = value;
    if (!value) link.RemoteOnAsked = false;
}

// Ties each template-set member to its name in the class table. A new member of that kind needs a
// line here too; otherwise it keeps its nullptr default, and the null checks throughout the panel
// skip it without a message. Runtime state such as mTabs is left out because OnCreated builds it.
void UISettingsPanel::Declare(ClassTable& table) {
    table.Class<UISettingsPanel, UIPanel>("UISettingsPanel")
        .Field("Background", &UISettingsPanel::Background)
        .Field("CloseBtn", &UISettingsPanel::CloseBtn)
        .Field("TabsButtonsGroup", &UISettingsPanel::TabsButtonsGroup)
        .Field("TabSelectorRoot", &UISettingsPanel::TabSelectorRoot)
        .Field("PlayerTab", &UISettingsPanel::PlayerTab)
        .Field("PlayerTabBtn", &UISettingsPanel::PlayerTabBtn)
        .Field("SelectLanguageMenuBtn", &UISettingsPanel::SelectLanguageMenuBtn)
        .Field("ResetGameProgressBtn", &UISettingsPanel::ResetGameProgressBtn)
        .Field("SaveToCloudBtn", &UISettingsPanel::SaveToCloudBtn)
        .Field("LoadFromCloudBtn", &UISettingsPanel::LoadFromCloudBtn)
        .Field("LanguageBtnLabel", &UISettingsPanel::LanguageBtnLabel)
        .Field("LanguageBtnFlagImage", &UISettingsPanel::LanguageBtnFlagImage)
        .Field("InputTab", &UISettingsPanel::InputTab)
        .Field("InputTabBtn", &UISettingsPanel::InputTabBtn)
        .Field("ShowScreenInputSetupMenuBtn", &UISettingsPanel::ShowScreenInputSetupMenuBtn)
        .Field("ShowJoystickInputSetupMenuBtn", &UISettingsPanel::ShowJoystickInputSetupMenuBtn)
        .Field("ShowKeyboardInputSetupMenuBtn", &UISettingsPanel::ShowKeyboardInputSetupMenuBtn)
        .Field("SoundTab", &UISettingsPanel::SoundTab)
        .Field("SoundTabBtn", &UISettingsPanel::SoundTabBtn)
        .Field("EffectsMuteBtn", &UISettingsPanel::EffectsMuteBtn)
        .Field("EffectsMuteButtonImage", &UISettingsPanel::EffectsMuteButtonImage)
        .Field("EffectsMuteOnButtonIcon", &UISettingsPanel::EffectsMuteOnButtonIcon)
        .Field("EffectsMuteOffButtonIcon", &UISettingsPanel::EffectsMuteOffButtonIcon)
        .Field("EffectVolumeSlider", &UISettingsPanel::EffectVolumeSlider)
        .Field("MusicVolumeMuteBtn", &UISettingsPanel::MusicVolumeMuteBtn)
        .Field("MusicMuteButtonImage", &UISettingsPanel::MusicMuteButtonImage)
        .Field("MusicMuteOnButtonIcon", &UISettingsPanel::MusicMuteOnButtonIcon)
        .Field("MusicMuteOffButtonIcon", &UISettingsPanel::MusicMuteOffButtonIcon)
        .Field("MusicVolumeSlider", &UISettingsPanel::MusicVolumeSlider)
        .Field("GraphicsTab", &UISettingsPanel::GraphicsTab)
        .Field("GraphicsTabBtn", &UISettingsPanel::GraphicsTabBtn)
        .Field("FpsButtonsGroup", &UISettingsPanel::FpsButtonsGroup)
        .Field("ResolutionScaleButtonsGroup", &UISettingsPanel::ResolutionScaleButtonsGroup)
        .Field("ShowFPSButton", &UISettingsPanel::ShowFPSButton)
        .Field("ShowFPSButtonIcon", &UISettingsPanel::ShowFPSButtonIcon)
        .Field("ShowFPSButtonIconEnable", &UISettingsPanel::ShowFPSButtonIconEnable)
        .Field("ShowFPSButtonIconDisable", &UISettingsPanel::ShowFPSButtonIconDisable)
        .Field("UnlockDevelopModeBtn", &UISettingsPanel::UnlockDevelopModeBtn);
}

} // namespace Assets::Scripts::Core::UI
