/*
 * Drives a level's play screen: what is drawn, whether the level runs, and which input counts as
 * player activity. Show restores the camera, sound and pause state and listens to the hero;
 * Deactivate undoes this while another panel covers the screen, so the two must stay in step. View
 * modes pass through ApplyViewMode, which swaps the on-screen controls and stats for the
 * letterbox. Started actions, letterbox taps and the continue button meet in one activity flag,
 * which WaitForUserActivity polls once per frame. A focus loss raises a cover and pauses until
 * ReturnFocus lifts both.
 */
#include "game/core/ui/game/UIGamePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/camera/CameraController.h"
#include "game/core/gameplay/Level.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputProvider.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UIWaitForUserActivityButton.h"
#include "game/core/ui/game/UIGameConsoleEffect.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGameEffects.h"
#include "game/core/ui/game/UIGameInputPart.h"
#include "game/core/ui/game/UIGameStatsPart.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/pause/UIPausePanel.h"
#include "game/effects/SoundVolumeManager.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/platform/Application.h"
#include "host/platform/Logger.h"

namespace Assets::Scripts::Core::UI {

namespace {

using Input::InputAction;
using LevelObjects::Models::HeroMisc::HeroViewType;

// Actions that end a wait for activity. Esc is left out because it opens the pause panel instead.
constexpr InputAction ActivityActions = InputAction::MoveLeft | InputAction::MoveRight | InputAction::Jump |
                                        InputAction::Crouch | InputAction::Shot | InputAction::Use |
                                        InputAction::UIEnter | InputAction::UIMoveLeft | InputAction::UIMoveRight |
                                        InputAction::UIMoveUp | InputAction::UIMoveDown;
// Esc is added here because, with the cover up, it lifts the cover like the other actions rather
// than opening the pause panel.
constexpr InputAction CoverActions = ActivityActions | InputAction::Esc;

// One shared bit is enough: Jump | Esc tested against ActivityActions leaves Jump, so the result
// is true.
bool Holds(InputAction actions, InputAction any) {
    return (actions & any) != InputAction::None;
}

void PauseEffects(bool pause) {
    Effects::SoundVolumeManager::ChangePauseState(pause, Effects::SoundGroup::Effects);
}

} // namespace

// Looks the owner up on each call and gives null when it is not a level part or has no level, so
// callers must check the result.
Gameplay::Level* UIGamePanel::TargetLevel() const {
    const auto* part = dynamic_cast<const UILevelPart*>(GetOwner());
    return part != nullptr ? part->Target : nullptr;
}

// The level's own pause service takes precedence; the application's is a fallback for no level or
// an unset service. With neither, the call does nothing.
void UIGamePanel::SetPauseState(bool pause) const {
    if (const Gameplay::Level* level = TargetLevel(); level != nullptr && level->Services().SetPauseState) {
        level->Services().SetPauseState(pause);
        return;
    }
    if (ApplicationController* application = ApplicationController::Instance())
        application->SetPauseState(pause);
}

void UIGamePanel::OnCreated() {
    UIPanel::OnCreated();
    if (PauseBtn != nullptr) PauseBtn->OnClick.Add([this](UIControl*) { OpenPausePanel(); });
    // What the advert button should offer is not decided yet.
    if (AdBtn != nullptr) AdBtn->OnClick.Add([](UIControl*) { Host::Log("The advert button was pressed."); });
    if (InputPart != nullptr) InputPart->ManualAwake();
    if (StatsPart != nullptr) StatsPart->ManualAwake();
    if (LetterboxEffect != nullptr) {
        LetterboxEffect->ManualAwake();
        // Starts hidden to agree with the initial Normal mode, as ApplyViewMode has not run yet.
        LetterboxEffect->Visibility(false);
        LetterboxEffect->OnClick.Add([this](UIGameLetterboxEffect*) { mUserGameActivity = true; });
    }
    if (LostFocusScreenCoverEffect != nullptr) {
        LostFocusScreenCoverEffect->Visibility(false);
        LostFocusScreenCoverEffect->OnClick.Add([this](UIGameFocusLostEffect*) {
            // A tap counts only while the lost-focus state is set, so it cannot unpause a level
            // that was paused for another reason.
            if (!LockInput() && mInLostFocusState) ReturnFocus();
        });
    }
    if (WaitForUserActivityButton != nullptr) {
        WaitForUserActivityButton->Active(false);
        WaitForUserActivityButton->ManagedAwake();
        WaitForUserActivityButton->OnClick.Add([this](UIControl*) { mUserGameActivity = true; });
    }
}

void UIGamePanel::OnEnabled() {
    UIPanel::OnEnabled();
    // Token 0 stands for no registered handler, which keeps a repeated enable from registering a
    // second one.
    if (mFocusToken == 0)
        mFocusToken = Host::Engine::Current().application().AddFocusHandler(
            [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void UIGamePanel::OnDisabled() {
    // The handler captures this panel, so it has to be removed before the panel can go away.
    if (mFocusToken != 0) Host::Engine::Current().application().RemoveFocusHandler(mFocusToken);
    mFocusToken = 0;
    UIPanel::OnDisabled();
}

void UIGamePanel::OnDestroyed() {
    // The subscription's callback captures this panel; dropping it here also covers a destruction
    // that no Deactivate came before.
    UnsubscribeHero();
    UIPanel::OnDestroyed();
}

void UIGamePanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    const Gameplay::Level* level = TargetLevel();
    CameraController* cameras = level != nullptr ? level->Services().Cameras.get() : nullptr;
    if (cameras == nullptr && ApplicationController::Instance() != nullptr)
        cameras = ApplicationController::Instance()->CameraController();
    // Undoes the DrawUIOnly mask that Deactivate leaves on the camera.
    if (cameras != nullptr && cameras->Camera != nullptr) cameras->ChangeCullingMask(CullingTypes::DrawAll);
    PauseEffects(false);
    if (StatsPart != nullptr) StatsPart->OnShow();
    if (InputPart != nullptr) InputPart->OnShow();
    if (ConsoleEffect != nullptr) ConsoleEffect->OnShow();
    // Passes the cover's state instead of plain false, so a level shown again with the focus cover
    // still up stays paused.
    SetPauseState(mInLostFocusState);
    SubscribeHero();

    const std::string& platform = Host::Engine::Current().application().platformName();
    const ApplicationController* application = ApplicationController::Instance();
    const Storage::UserSettingsInfo* settings = application != nullptr ? application->UserSettingsInfo() : nullptr;
    // Without settings, a platform other than these two gets no on-screen controls.
    ShowScreenControls(platform == "Android" || platform == "iPhone" ||
                       (settings != nullptr && settings->ShowTouchControls()));
}

void UIGamePanel::Deactivate() {
    // While covered, the panel does not react to the hero's view changes; Show subscribes again.
    UnsubscribeHero();
    const Gameplay::Level* level = TargetLevel();
    CameraController* cameras = level != nullptr ? level->Services().Cameras.get() : nullptr;
    if (cameras == nullptr && ApplicationController::Instance() != nullptr)
        cameras = ApplicationController::Instance()->CameraController();
    // A controller that never woke has no screenshot targets: there is no backdrop to take.
    if (cameras != nullptr && cameras->Camera != nullptr) {
        // The order matters: the UI is masked out first so that the screenshot holds just the
        // scene, and the camera is cut down to the UI afterwards.
        cameras->ChangeCullingMask(CullingTypes::DrawAllWithoutUI);
        if (cameras->Screenshot() != nullptr) cameras->GetScreenshot();
        cameras->ChangeCullingMask(CullingTypes::DrawUIOnly);
    }
    // A level being taken down is not covered: what runs next is the shell's to say.
    const bool takenDown = level != nullptr && !level->IsAwake();
    // With no level at all takenDown is false, so the pause still goes out through the
    // application.
    if (!takenDown) {
        PauseEffects(true);
        SetPauseState(true);
    }
    if (StatsPart != nullptr) StatsPart->OnDeactivate();
    if (InputPart != nullptr) InputPart->OnDeactivate();
    UIPanel::Deactivate();
}

void UIGamePanel::Hide() {
    if (ConsoleEffect != nullptr) ConsoleEffect->OnHide();
    UIPanel::Hide();
}

void UIGamePanel::SubscribeHero() {
    // Dropping the old subscription first makes repeated calls harmless and leaves none behind
    // when the level has no hero.
    UnsubscribeHero();
    Gameplay::Level* level = TargetLevel();
    LevelObjects::Models::HeroMisc::HeroModel* hero = level != nullptr ? level->Hero() : nullptr;
    if (hero == nullptr) return;
    mHeroViewTypeChanged =
        hero->OnViewTypeChanged.Subscribe([this](HeroViewType type) { OnHeroViewTypeChanged(type); });
}

void UIGamePanel::UnsubscribeHero() {
    mHeroViewTypeChanged.Reset();
}

void UIGamePanel::OnHeroViewTypeChanged(HeroViewType type) {
    // The cut scene's letterbox is applied without being stored. With Normal stored, CutScene
    // shows LetterBox and the next other view type brings Normal back; with LetterBox stored, the
    // letterbox stays.
    ApplyViewMode(type == HeroViewType::CutScene ? UIGamePanel_ViewMode::LetterBox : mCurrentViewMode);
}

void UIGamePanel::ShowScreenControls(bool show) {
    // The wish is kept apart from what is shown, so hiding the controls for a letterbox does not
    // lose it.
    mScreenControlsWanted = show;
    ApplyScreenControls();
}

void UIGamePanel::ApplyScreenControls() {
    // A missing input part counts as visible, leaving the decision to the wish alone.
    const bool visible = InputPart == nullptr || InputPart->Visibility();
    if (ScreenControls != nullptr) ScreenControls->SetActive(mScreenControlsWanted && visible);
}

bool UIGamePanel::ScreenControlsShown() const {
    return ScreenControls != nullptr && ScreenControls->activeSelf();
}

void UIGamePanel::ChangeViewMode(UIGamePanel_ViewMode mode) {
    mCurrentViewMode = mode;
    ApplyViewMode(mode);
}

void UIGamePanel::ApplyViewMode(UIGamePanel_ViewMode mode) {
    mAppliedViewMode = mode;
    const bool normal = mode == UIGamePanel_ViewMode::Normal;
    // Must come before ApplyScreenControls, which reads this visibility back.
    if (InputPart != nullptr) InputPart->Visibility(normal);
    ApplyScreenControls();
    if (StatsPart != nullptr) {
        StatsPart->Visibility(normal);
        if (normal) StatsPart->ChangeViewMode(UIGamePanel_ViewMode::Normal);
    }
    if (LetterboxEffect != nullptr) LetterboxEffect->Visibility(!normal);
    if (WaitForUserActivityButton != nullptr) {
        WaitForUserActivityButton->Active(!normal);
        // The continue button appears with the letterbox but stays unavailable until
        // WaitForUserActivity enables it.
        if (!normal) WaitForUserActivityButton->ChangeAvailableState(false);
    }
}

Host::Routine UIGamePanel::WaitForUserActivity() {
    // Clears activity from before the wait, which would otherwise end it at once.
    mUserGameActivity = false;
    if (WaitForUserActivityButton != nullptr) WaitForUserActivityButton->ChangeAvailableState(true);
    // The panel may be destroyed while the routine is suspended, so it is fetched again through
    // this reference after each frame and the wait ends if it is gone.
    const Host::Ref<UIGamePanel> self(this);
    for (;;) {
        UIGamePanel* panel = self.get();
        if (panel == nullptr || ApplicationController::IsQuiting()) co_return;
        if (panel->mUserGameActivity) {
            if (panel->WaitForUserActivityButton != nullptr)
                panel->WaitForUserActivityButton->ChangeAvailableState(false);
            // Consumes the activity, so one tap or action does not also end the next wait.
            panel->mUserGameActivity = false;
            co_return;
        }
        co_await Host::NextFrame{};
    }
}

// Regaining focus does not lift the cover; the player has to tap it or start one of CoverActions.
void UIGamePanel::OnApplicationFocus(bool hasFocus) {
    if (!LockInput() && !hasFocus && !mInLostFocusState) {
        const auto* part = dynamic_cast<const UILevelPart*>(GetOwner());
        const UIController* controller = part != nullptr ? part->Controller : nullptr;
        // When another panel is active, Deactivate has already paused the level, so no cover is
        // raised.
        if (controller != nullptr && controller->ActivePanel() == this) {
            mInLostFocusState = true;
            if (LostFocusScreenCoverEffect != nullptr) LostFocusScreenCoverEffect->Visibility(true);
            SetPauseState(true);
            PauseEffects(true);
        }
    }
    const auto* part = dynamic_cast<const UILevelPart*>(GetOwner());
    // Runs on both loss and return of focus, even when input is locked, so that actions held
    // across the switch do not stay held.
    if (part != nullptr && part->Controller != nullptr)
        if (Input::InputProvider* provider = part->Controller->InputProvider()) provider->ResetAllInputActions();
}

void UIGamePanel::ReturnFocus() {
    mInLostFocusState = false;
    if (LostFocusScreenCoverEffect != nullptr) LostFocusScreenCoverEffect->Visibility(false);
    SetPauseState(false);
    PauseEffects(false);
}

// Does not pause by itself; the level is paused in Deactivate once the pause panel covers this
// one.
void UIGamePanel::OpenPausePanel() {
    const auto* part = dynamic_cast<const UILevelPart*>(GetOwner());
    if (part != nullptr && part->Controller != nullptr && part->PausePanel != nullptr)
        part->Controller->Show(part->PausePanel, this);
}

void UIGamePanel::OnInputActionStarted(Input::InputAction actions) {
    if (LockInput()) return;
    if (mInLostFocusState) {
        if (Holds(actions, CoverActions)) ReturnFocus();
        // The cover swallows the action whether or not it lifted it, so the same press neither
        // opens the pause panel nor counts as activity.
        return;
    }
    // Esc wins over actions started with it: Jump | Esc opens the pause panel and leaves the
    // activity flag unset.
    if (Input::InputManager::HasAction(actions, InputAction::Esc)) {
        OpenPausePanel();
        return;
    }
    if (Holds(actions, ActivityActions)) mUserGameActivity = true;
}

void UIGamePanel::Declare(ClassTable& table) {
    // Registers the template-set pointers; runtime state such as the view modes and the focus
    // token is left out and starts from its in-class defaults.
    table.Class<UIGamePanel, UIPanel>("UIGamePanel")
        .Field("PauseBtn", &UIGamePanel::PauseBtn)
        .Field("AdBtn", &UIGamePanel::AdBtn)
        .Field("InputPart", &UIGamePanel::InputPart)
        .Field("StatsPart", &UIGamePanel::StatsPart)
        .Field("DialogPart", &UIGamePanel::DialogPart)
        .Field("LetterboxEffect", &UIGamePanel::LetterboxEffect)
        .Field("ConsoleEffect", &UIGamePanel::ConsoleEffect)
        .Field("WaitForUserActivityButton", &UIGamePanel::WaitForUserActivityButton)
        .Field("DarknessEffect", &UIGamePanel::DarknessEffect)
        .Field("LostFocusScreenCoverEffect", &UIGamePanel::LostFocusScreenCoverEffect)
        .Field("ScreenControls", &UIGamePanel::ScreenControls);
}

} // namespace Assets::Scripts::Core::UI
