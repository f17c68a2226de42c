/*
 * Wires the start menu's buttons and decides how the menu sits over its level. Show picks one of
 * two states from HeroInInteraction: the live scene with the camera focus overridden and the
 * hero's input held, or a paused game behind a screenshot. Deactivate and StopFocusOverride undo
 * the live state, so what Show takes must be matched there. Continue and Esc both pass
 * CheckVersion before they go back through the UIController. Settings, about and rate-us open
 * through ShowOver, which takes the screenshot and pauses the game whichever state was active.
 */
#include "game/core/ui/menus/UIStartupPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/gameplay/Level.h"
#include "game/core/services/GooglePlayProvider.h"
#include "game/core/services/OnlineServicesWrapper.h"
#include "game/core/services/RemoteConfig.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIUpdateVersionPanel.h"
#include "game/core/input/InputManager.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/menus/UIAboutPanel.h"
#include "game/core/ui/menus/UIRateUsPanel.h"
#include "game/core/ui/menus/UISettingsPanel.h"
#include "game/effects/SoundVolumeManager.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/platform/Application.h"
#include "host/platform/Logger.h"
#include "host/tasks/TaskScheduler.h"
#include "host/ui/Text.h"

#include <exception>
#include <functional>
#include <optional>

namespace Assets::Scripts::Core::UI {

namespace UIStartupPanelFile {

// Accepts a null control, so OnCreated can pass each button without checking that the template set
// it. The clicked control is dropped; an action that needs its button captures it, as the two
// service buttons do.
void OnStartupClick(UIControl* control, std::function<void()> action) {
    if (control != nullptr) control->OnClick.Add([action = std::move(action)](UIControl*) { action(); });
}

void SetPause(bool paused) {
    if (ApplicationController* application = ApplicationController::Instance()) application->SetPauseState(paused);
}

} // namespace UIStartupPanelFile

using namespace UIStartupPanelFile;
using LevelObjects::Models::HeroMisc::HeroModel;

// The base call comes first and wires the sound button that UIPausePanel owns. Panels are looked
// up through Common() at click time, not here, so nothing depends on the common part existing when
// this panel is created.
void UIStartupPanel::OnCreated() {
    UIPausePanel::OnCreated();
    OnStartupClick(ContinueBtn, [this] { Continue(); });
    OnStartupClick(SettingBtn, [this] {
        if (UICommonPart* common = Common()) ShowOver(common->SettingsPanel);
    });
    OnStartupClick(AboutBtn, [this] {
        if (UICommonPart* common = Common()) ShowOver(common->AboutPanel);
    });
    OnStartupClick(RateUsBtn, [this] {
        if (UICommonPart* common = Common()) ShowOver(common->RateUsPanel);
    });
    OnStartupClick(ExitBtn, [] {
        if (ApplicationController* application = ApplicationController::Instance()) application->Quit();
    });
    OnStartupClick(OpenDiscordChatBtn, [] {
        Host::Engine::Current().application().OpenURL(std::string(ApplicationController::ChatInviteLink));
    });
    // One loop serves both service buttons; the flag picks achievements (true) or leaderboards
    // (false). The pair is copied into plain locals so that the lambda captures values which
    // outlive the loop.
    for (const auto& [button, achievements] : {std::pair{AchievementBtn, true}, std::pair{LeaderBoardBtn, false}}) {
        UIButton* target = button;
        const bool screen = achievements;
        OnStartupClick(target, [this, target, screen] {
            // The click handler cannot await, so the task is detached. Dereferencing target is
            // sound because OnStartupClick adds no handler for a null button.
            Host::Engine::Current().tasks().Detach(ShowService(*target, screen));
        });
    }
    if (VersionLabel != nullptr) VersionLabel->text = ApplicationController::Version().ToString();
}

UIController* UIStartupPanel::Root() const {
    const UIPart* owner = GetOwner();
    return owner != nullptr ? owner->Controller : nullptr;
}

UICommonPart* UIStartupPanel::Common() const {
    UIController* root = Root();
    return root != nullptr ? root->CommonPart : nullptr;
}

// Null when there is no owner or the owner is not a level's part, since dynamic_cast gives null
// for both. Callers then skip their camera and hero work.
Gameplay::Level* UIStartupPanel::OwnerLevel() const {
    const auto* part = dynamic_cast<const UILevelPart*>(GetOwner());
    return part != nullptr ? part->Target : nullptr;
}

// A missing level, hero or interaction part counts as no interaction, so Show then takes the live,
// unpaused branch.
bool UIStartupPanel::HeroInInteraction() const {
    const Gameplay::Level* level = OwnerLevel();
    const HeroModel* hero = level != nullptr ? level->Hero() : nullptr;
    return hero != nullptr && hero->InteractionPart != nullptr && hero->InteractionPart->InInteractionState();
}

// The mask drops the UI before the capture, so the menu is not in its own backdrop. Afterwards the
// mask stays at DrawUIOnly, leaving the scene undrawn by it until another call, such as the one in
// Show, sets DrawAll.
void UIStartupPanel::TakeBackdropScreenshot() {
    ApplicationController* application = ApplicationController::Instance();
    CameraController* camera = application != nullptr ? application->CameraController() : nullptr;
    if (camera == nullptr) return;
    camera->ChangeCullingMask(CullingTypes::DrawAllWithoutUI);
    camera->GetScreenshot();
    camera->ChangeCullingMask(CullingTypes::DrawUIOnly);
}

// Does nothing, not even pause, when the controller or the panel is missing. Pausing comes after
// root->Show, so if that call deactivates this panel, the SetPause(false) in Deactivate does not
// have the last word.
void UIStartupPanel::ShowOver(UIPanel* panel) {
    UIController* root = Root();
    if (root == nullptr || panel == nullptr) return;
    TakeBackdropScreenshot();
    root->Show(panel, this);
    SetPause(true);
}

// Show overrides the focus outside an interaction, so during one there is nothing to release here.
void UIStartupPanel::StopFocusOverride() {
    if (HeroInInteraction()) return;
    const Gameplay::Level* level = OwnerLevel();
    CameraLevelPart* camera = level != nullptr ? level->CameraPart() : nullptr;
    if (camera != nullptr && camera->Observer != nullptr) camera->Observer->StopOverrideFocus(SmoothZoom);
}

// Without online services or a configured minimum the check passes. A running version equal to the
// minimum passes too. Below it the result is false even when the popup cannot be shown, so callers
// must stop on false and not assume that a notice is visible.
bool UIStartupPanel::CheckVersion() {
    const ApplicationController* application = ApplicationController::Instance();
    const Services::OnlineServicesWrapper* online = application != nullptr ? application->OnlineServicesWrapper() : nullptr;
    if (online == nullptr) return true;
    const std::optional<Nodus::Version> minimum =
        online->RemoteConfig().MinVersionOf(Host::Engine::Current().application().platformName());
    if (!minimum || ApplicationController::Version() >= *minimum) return true;
    UIController* root = Root();
    UICommonPart* common = Common();
    if (root != nullptr && common != nullptr && common->UpdateVersionPanel != nullptr)
        root->ShowUIMenu(common->UpdateVersionPanel, UIController::PopupMode::New);
    return false;
}

// A failed version check leaves the panel, the camera focus and the hero's hold as they are. The
// focus is released after the controller has been asked to go back.
void UIStartupPanel::Continue() {
    if (!CheckVersion()) return;
    if (UIController* root = Root()) root->ReturnToPreviousPanel(this);
    StopFocusOverride();
}

void UIStartupPanel::Show(Host::Object* sender) {
    UIPausePanel::Show(sender);
    ApplicationController* application = ApplicationController::Instance();
    // Read once, so that the pause state and the background at the end agree with the branch
    // taken.
    const bool paused = HeroInInteraction();
    if (paused) {
        TakeBackdropScreenshot();
        Effects::SoundVolumeManager::ChangePauseState(true, Effects::SoundGroup::Effects);
    } else {
        CameraController* camera = application != nullptr ? application->CameraController() : nullptr;
        // Brings the scene back after TakeBackdropScreenshot has left the mask at DrawUIOnly, for
        // instance when the settings were opened from here.
        if (camera != nullptr) camera->ChangeCullingMask(CullingTypes::DrawAll);
        const Gameplay::Level* level = OwnerLevel();
        CameraLevelPart* cameraPart = level != nullptr ? level->CameraPart() : nullptr;
        if (cameraPart != nullptr && cameraPart->Observer != nullptr)
            cameraPart->Observer->OverrideFocus({0.0f, 0.0f}, 4.0f, SmoothZoom);
        HeroModel* hero = level != nullptr ? level->Hero() : nullptr;
        // The panel itself is the key of this override; Deactivate must pass the same pointer to
        // release it.
        if (hero != nullptr && hero->InputPart != nullptr) hero->InputPart->OverrideEnableState(false, this);
    }
    // Also called with false, which clears the pause that ShowOver set before this panel is shown
    // again.
    SetPause(paused);
    // The background is switched off in the live state, where it would cover the scene.
    if (Background != nullptr) Background->sceneObject().SetActive(paused);
}

// Releases the hero's input and the pause outside an interaction; during one the pause is left
// alone. The base runs last, after this panel has let go of the hero.
void UIStartupPanel::Deactivate() {
    if (!HeroInInteraction()) {
        const Gameplay::Level* level = OwnerLevel();
        HeroModel* hero = level != nullptr ? level->Hero() : nullptr;
        if (hero != nullptr && hero->InputPart != nullptr) hero->InputPart->StopOverrideEnableState(this);
        SetPause(false);
    }
    UIPausePanel::Deactivate();
}

// Esc follows the same route as Continue, version check included, but releases the focus through
// the virtual OnHideByEscape. A locked panel ignores the key.
void UIStartupPanel::OnInputActionStarted(Input::InputAction actions) {
    if (LockInput() || !Input::InputManager::HasAction(actions, Input::InputAction::Esc)) return;
    if (!CheckVersion()) return;
    if (UIController* root = Root()) root->ReturnToPreviousPanel(this);
    OnHideByEscape();
}

void UIStartupPanel::OnHideByEscape() { StopFocusOverride(); }

// Authentication is asked for before the provider is compared, so CheckAuthenticated runs on other
// platforms as well. The button is locked after both checks, so the early returns have no lock to
// undo.
Host::Task<void> UIStartupPanel::ShowService(UIButton& button, bool achievements) {
    UICommonPart* common = Common();
    if (common == nullptr) co_return;
    const Storage::Provider provider = ApplicationController::GetPlatform();
    if (!co_await UISettingsPanel::CheckAuthenticated(*common, provider)) co_return;
    if (provider != Storage::Provider::GooglePlay) co_return;
    button.LockInput(true);
    // Starting the task is inside the try as well, so an exception from either the call or the
    // await unlocks the button before it travels on.
    try {
        Host::Task<void> screen =
            achievements ? Services::GooglePlayProvider::ShowAchievements() : Services::GooglePlayProvider::ShowLeaderBoards();
        co_await screen;
    } catch (...) {
        button.LockInput(false);
        throw;
    }
    button.LockInput(false);
}

// The sound button's fields are declared by UIPausePanel, named here as the base. The names are
// plain strings, so renaming a member does not change its entry.
void UIStartupPanel::Declare(ClassTable& table) {
    table.Class<UIStartupPanel, UIPausePanel>("UIStartupPanel")
        .Field("VersionLabel", &UIStartupPanel::VersionLabel)
        .Field("Background", &UIStartupPanel::Background)
        .Field("ContinueBtn", &UIStartupPanel::ContinueBtn)
        .Field("SettingBtn", &UIStartupPanel::SettingBtn)
        .Field("AboutBtn", &UIStartupPanel::AboutBtn)
        .Field("ExitBtn", &UIStartupPanel::ExitBtn)
        .Field("OpenDiscordChatBtn", &UIStartupPanel::OpenDiscordChatBtn)
        .Field("RateUsBtn", &UIStartupPanel::RateUsBtn)
        .Field("AchievementBtn", &UIStartupPanel::AchievementBtn)
        .Field("LeaderBoardBtn", &UIStartupPanel::LeaderBoardBtn)
        .Field("SmoothZoom", &UIStartupPanel::SmoothZoom);
}

} // namespace Assets::Scripts::Core::UI
