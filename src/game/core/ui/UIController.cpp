/*
 * Decides which interface panels are shown, using a stack of panels and a stack of popups lying
 * over it. The public show, return and hide calls first drop destroyed panels, then change the
 * stacks, then run PureShowPanel or PureHidePanel, and raise OnStacksChanged at the end. A shown
 * panel is moved under Root, and a hidden one goes back to the part that owns it. ManualAwake
 * connects the consoles, settings and sounds, and takes in the common part. The level code's lent
 * panels and the shared dialogs go through the same stacks.
 */
#include "game/core/ui/UIController.h"

#include "game/common/classes/ClassTable.h"
#include "game/common/shared/FPSDisplayMinAlloc.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/debuglink/DebugLinkSettings.h"
#include "game/core/input/InputProvider.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/UIHeroInteraction.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/menus/UIAttentionPanel.h"
#include "game/core/ui/menus/UIRateUsPanel.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "game/devtools/panels/UIMiniAppConsole.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/SoundMixer.h"
#include "game/effects/materials/UnscaledTimeSetter.h"
#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <vector>

namespace Assets::Scripts::Core::UI {
namespace {

// Being noreturn, it keeps Last from reaching back() on an empty vector, which would be undefined.
[[noreturn]] void ThrowEmpty() {
    throw Nodus::IndexOutOfRangeException();
}

// The interface's sounds lie under no level: they follow the volumes of the game's mixer.
void ListenToTheGamesMixer(const Host::SceneObject& root) {
    std::vector<Effects::AudioSourceExtended*> sounds;
    root.GetComponentsInChildren(sounds, true);
    for (Effects::AudioSourceExtended* sound : sounds) sound->Listen(Effects::SoundMixer::Of(GameContext::Current()));
}

// A lent panel, which is a UIHeroInteraction, with its owner set.
UIHeroInteraction& LentPanelOwnedBy(Gameplay::ILentPanel& lent, Gameplay::ILevelInterface* owner) {
    // A reference cast throws std::bad_cast for a lent panel of another class, so no null can
    // reach the callers.
    auto& panel = dynamic_cast<UIHeroInteraction&>(lent);
    // The pointer cast gives null for a null owner or one that is not a UILevelPart, and the panel
    // is then left without an owner.
    panel.SetOwner(dynamic_cast<UILevelPart*>(owner));
    return panel;
}

// Dereferences the top entry, so callers prune destroyed panels first.
UIPanel& Last(const std::vector<Host::Ref<UIPanel>>& stack) {
    if (stack.empty()) ThrowEmpty();
    return *stack.back();
}

} // namespace

void UIController::ManualAwake() {
    if (AppConsole != nullptr) {
        // A console that already has a controller keeps it.
        if (AppConsole->Controller == nullptr) AppConsole->Controller = this;
        AppConsole->ManualAwake();
    }
    if (MiniAppConsole != nullptr) {
        if (MiniAppConsole->Owner == nullptr) MiniAppConsole->Owner = this;
        MiniAppConsole->ManualAwake();
        // The large console is looked up at the click, not captured now, so the handler copes with
        // its absence.
        mConsoleClick = MiniAppConsole->OnClick.Subscribe([this] {
            if (AppConsole != nullptr) AppConsole->ChangeActiveState(!AppConsole->IsActive());
        });
    }
    ApplicationController* application = ApplicationController::Instance();
    // Without an application there are no settings, and the FPS label and consoles keep the state
    // they were loaded with.
    mSettings = application != nullptr ? application->UserSettingsInfo() : nullptr;
    // The interface shaders count the application's clamped unscaled time.
    if (application != nullptr) {
        std::vector<Effects::UnscaledTimeSetter*> setters;
        sceneObject().GetComponentsInChildren(setters, true);
        for (Effects::UnscaledTimeSetter* setter : setters) setter->Clock = application;
    }
    if (mSettings != nullptr) {
        mShowFpsChanged = mSettings->OnShowFpsChanged.Subscribe([this] { ApplyShowFps(); });
        mDebugChanged = mSettings->OnDebugChanged.Subscribe([this] { ApplyDebug(); });
        // The events tell only of later changes, so the current values are applied once by hand.
        ApplyShowFps();
        ApplyDebug();
    }
    ListenToTheGamesMixer(sceneObject());
    if (CommonPart != nullptr) RegisterPart(*CommonPart);
    mAwake = true;
}

void UIController::ApplyShowFps() {
    if (FPSLabel != nullptr && mSettings != nullptr) FPSLabel->sceneObject().SetActive(mSettings->ShowFps());
}

void UIController::ApplyDebug() {
    if (mSettings == nullptr) return;
    // The run's own debug mode (the runner's, a confirmed remote switch) holds over the player's setting.
    const bool debug = GameContext::Current().Part<DebugLink::DebugLinkSettings>().DebugInForce(mSettings->Debug());
    if (MiniAppConsole != nullptr) MiniAppConsole->sceneObject().SetActive(debug);
    // Debug mode going off closes an open console, but going on never opens one; that is left to
    // the click on the small console.
    if (AppConsole != nullptr && AppConsole->IsActive() && !debug) AppConsole->ChangeActiveState(false);
}

// With mSettings null, ApplyShowFps and ApplyDebug do nothing if they are still called afterwards.
void UIController::OnDestroy() {
    mShowFpsChanged.Reset();
    mDebugChanged.Reset();
    mSettings = nullptr;
}

void UIController::PlaySound(const Host::AudioClip* clip) {
    if (StandardSoundsSource == nullptr) return;
    StandardSoundsSource->SetClip(clip);
    StandardSoundsSource->Play(0.0f, 0.0f);
}

void UIController::PlaySound(StandardSounds sound) {
    switch (sound) {
    case StandardSounds::ButtonDown:
        PlaySound(ButtonDown);
        break;
    case StandardSounds::ButtonUp:
        PlaySound(ButtonUp);
        break;
    case StandardSounds::CursorMove:
        PlaySound(CursorMove);
        break;
    default:
        // No clip is set for other sounds, so the source plays whichever clip it was given last.
        if (StandardSoundsSource != nullptr) StandardSoundsSource->Play(0.0f, 0.0f);
        break;
    }
    // Raised even when there is no source to play the sound on.
    OnStandardSound.Raise(sound);
}

void UIController::RegisterPart(UIPart& part) {
    part.Controller = this;
    // Parts wait under StorageRoot, or under the controller itself when there is none; only their
    // shown panels are moved to Root.
    part.transform().SetParent(StorageRoot != nullptr ? StorageRoot : &transform(), false);
    ListenToTheGamesMixer(part.sceneObject());
}

void UIController::UnregisterPart(UIPart& part) {
    // Needed because the loop below dereferences every entry.
    Prune();
    // Each stack from its top: the panels first, then the popups.
    for (std::vector<Host::Ref<UIPanel>>* stack : {&mPanelsStack, &mPopupPanelsStack}) {
        // Counting down keeps the index valid: an erase moves only the entries above it, which
        // have been visited already.
        for (std::size_t i = stack->size(); i-- > 0;) {
            UIPanel* panel = (*stack)[i].get();
            if (panel->GetOwner() != &part) continue;
            stack->erase(stack->begin() + static_cast<std::ptrdiff_t>(i));
            PureHidePanel(*panel);
        }
    }
    // Comes after the loop, in which PureHidePanel has put the part's panels back under it, so
    // they leave together with the part.
    part.Controller = nullptr;
    part.transform().SetParent(nullptr, true);
    OnStacksChanged.Raise();
}

void UIController::Show(UIPanel* panel, Host::Object* userData) {
    ShowUIMenu(panel, PopupMode::None, userData);
}

void UIController::ShowPopup(UIPanel* panel, Host::Object* userData) {
    ShowUIMenu(panel, PopupMode::New, userData);
}

void UIController::ShowPopupWithReplace(UIPanel* panel, Host::Object* userData) {
    ShowUIMenu(panel, PopupMode::Replace, userData);
}

void UIController::ShowUIMenu(UIPanel* panel, PopupMode popupMode, Host::Object* userData) {
    if (panel == nullptr) {
        Host::LogError("Panel is null.");
        return;
    }
    Prune();
    // With no popup to replace, the request becomes an ordinary new popup.
    if (popupMode == PopupMode::Replace && mPopupPanelsStack.empty()) popupMode = PopupMode::New;
    switch (popupMode) {
    case PopupMode::Replace: {
        // Refers to the panel itself, not to its slot, so it stays valid when the slot is
        // overwritten on the next line.
        UIPanel& old = *mPopupPanelsStack.back();
        mPopupPanelsStack.back() = panel;
        PureHidePanel(old);
        PureShowPanel(*panel, userData);
        break;
    }
    case PopupMode::New: {
        // A popup needs something beneath it: with both stacks empty, Last throws before anything
        // has been changed.
        UIPanel& covered = mPopupPanelsStack.empty() ? Last(mPanelsStack) : *mPopupPanelsStack.back();
        mPopupPanelsStack.emplace_back(panel);
        // The covered panel is deactivated but not hidden, so its scene object stays active under
        // the popup.
        covered.Deactivate();
        PureShowPanel(*panel, userData);
        break;
    }
    case PopupMode::None: {
        // An ordinary panel never opens beneath popups, so these are all closed first.
        HideAllPopups();
        if (mPanelsStack.empty()) {
            mPanelsStack.emplace_back(panel);
            PureShowPanel(*panel, userData);
            break;
        }
        UIPanel& oldTop = *mPanelsStack.back();
        const auto at = std::find(mPanelsStack.begin(), mPanelsStack.end(), panel);
        // The stack is not empty here, so end() - 1 is valid. The panel is on top already and
        // needs neither a move nor a hide.
        if (at == mPanelsStack.end() - 1) {
            // Only deactivated by the popups just hidden.
            panel->Show(userData);
            break;
        }
        // Showing a panel that lies deeper goes back to it: with three panels stacked, showing the
        // first drops the other two, hides the third and shows the first.
        if (at != mPanelsStack.end()) {
            // The panels above it were covered, so they are hidden already.
            mPanelsStack.erase(at + 1, mPanelsStack.end());
        } else {
            mPanelsStack.emplace_back(panel);
        }
        PureHidePanel(oldTop);
        PureShowPanel(*panel, userData);
        break;
    }
    default:
        return;
    }
    OnStacksChanged.Raise();
}

void UIController::ReturnToPreviousPanel(Host::Object* userData) {
    Prune();
    if (!mPopupPanelsStack.empty()) {
        // Fetched before the popups go, so an empty panel stack throws while they are still in
        // place.
        UIPanel& top = Last(mPanelsStack);
        HideAllPopups();
        // The panel was only deactivated under the popups, so Show is enough and PureShowPanel is
        // not needed.
        top.Show(userData);
    } else {
        UIPanel& top = Last(mPanelsStack);
        mPanelsStack.pop_back();
        PureHidePanel(top);
        // Returning from the last panel leaves the stack empty and nothing shown.
        if (!mPanelsStack.empty()) PureShowPanel(*mPanelsStack.back(), userData);
    }
    OnStacksChanged.Raise();
}

// Goes back by a single step, where ReturnToPreviousPanel closes all popups at once. With two
// popups over a panel, the first call shows the lower popup again, the second shows the panel, and
// a third leaves that panel.
void UIController::ReturnToPreviousPopupPanel(Host::Object* userData) {
    Prune();
    if (mPopupPanelsStack.empty()) {
        UIPanel& top = Last(mPanelsStack);
        mPanelsStack.pop_back();
        PureHidePanel(top);
        if (!mPanelsStack.empty()) PureShowPanel(*mPanelsStack.back(), userData);
    } else {
        UIPanel& top = *mPopupPanelsStack.back();
        mPopupPanelsStack.pop_back();
        PureHidePanel(top);
        // The next popup down comes first, then the top panel; null when neither exists.
        UIPanel* next = !mPopupPanelsStack.empty() ? mPopupPanelsStack.back().get()
                        : !mPanelsStack.empty()    ? mPanelsStack.back().get()
                                                   : nullptr;
        if (next != nullptr) PureShowPanel(*next, userData);
    }
    OnStacksChanged.Raise();
}

// Searches the panel stack only, so a popup passed here is reported as closed, just like a null or
// unknown panel.
void UIController::Hide(UIPanel* panel) {
    Prune();
    const auto at = panel != nullptr ? std::find(mPanelsStack.begin(), mPanelsStack.end(), panel) : mPanelsStack.end();
    if (at == mPanelsStack.end()) {
        const std::string name = panel != nullptr ? panel->sceneObject().name() : std::string("DESTROYED PANEL");
        throw Nodus::InvalidOperationException("You try to close '" + name + "' closed panel.");
    }
    if (at != mPanelsStack.end() - 1) {
        // A panel below the top was hidden when it was covered, so removing its entry is enough.
        mPanelsStack.erase(at);
    } else {
        // Popups lie over the top panel and close with it. Unlike the return methods, this does
        // not show the panel beneath.
        HideAllPopups();
        mPanelsStack.pop_back();
        PureHidePanel(*panel);
    }
    OnStacksChanged.Raise();
}

void UIController::HideAll() {
    HideAllPopups();
    Prune();
    std::vector<Host::Ref<UIPanel>> panels;
    // The stack is emptied before any panel is hidden, so code run by a Hide finds it empty and
    // does not disturb the loop.
    panels.swap(mPanelsStack);
    // Hides from the top down, testing each reference again, since hiding one panel may destroy
    // another.
    for (std::size_t i = panels.size(); i-- > 0;)
        if (UIPanel* panel = panels[i].get()) PureHidePanel(*panel);
    OnStacksChanged.Raise();
}

// Raises no event itself; the methods here that call it raise OnStacksChanged once their whole
// change is done.
void UIController::HideAllPopups() {
    std::vector<Host::Ref<UIPanel>> popups;
    popups.swap(mPopupPanelsStack);
    for (std::size_t i = popups.size(); i-- > 0;)
        if (UIPanel* popup = popups[i].get()) PureHidePanel(*popup);
}

void UIController::PureShowPanel(UIPanel& panel, Host::Object* userData) {
    Host::Transform* parent = Root != nullptr ? Root : &transform();
    panel.transform().SetParent(parent, false);
    if (auto* rect = panel.sceneObject().GetComponent<Host::RectTransform>()) {
        // Anchors at opposite corners, with no offset and no extra size, make the panel fill its
        // parent.
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->sizeDelta = {0.0f, 0.0f};
    }
    // The panel has been attached by now and is counted: with five children it goes to index 4,
    // the last.
    panel.transform().SetSiblingIndex(parent->childCount() - 1);
    panel.sceneObject().SetActive(true);
    panel.Show(userData);
}

// Deactivates only an active panel, so one already deactivated by a popup is not deactivated
// twice. The scene object is switched off after Hide, and a panel without an owner stays under its
// present parent.
void UIController::PureHidePanel(UIPanel& panel) {
    if (panel.Active()) panel.Deactivate();
    panel.Hide();
    panel.sceneObject().SetActive(false);
    if (UIPart* owner = panel.GetOwner()) panel.transform().SetParent(&owner->transform(), false);
}

void UIController::PureActivatePanel(UIPanel& panel, Host::Object* userData) {
    panel.Show(userData);
}

// Lists the live panels from bottom to top. Being const, it skips destroyed ones instead of
// pruning them.
std::vector<UIPanel*> UIController::Panels() const {
    std::vector<UIPanel*> panels;
    for (const Host::Ref<UIPanel>& panel : mPanelsStack)
        if (UIPanel* live = panel.get()) panels.push_back(live);
    return panels;
}

Gameplay::IScreenFade* UIController::ScreenFade() const {
    return DarknessEffect;
}

void UIController::ShowLentPanel(Gameplay::ILentPanel& panel, Gameplay::ILevelInterface* owner,
                                 Host::Object* sender) {
    Show(&LentPanelOwnedBy(panel, owner), sender);
}

void UIController::ShowLentPopup(Gameplay::ILentPanel& panel, Gameplay::ILevelInterface* owner) {
    ShowPopup(&LentPanelOwnedBy(panel, owner), nullptr);
}

// Null when there is no common part or no such panel, so callers must test it before subscribing.
Nodus::Event<UIPanel*>* UIController::ScreenInputSetupHidden() {
    UIPanel* editor = CommonPart != nullptr ? CommonPart->ScreenInputSetupPanel : nullptr;
    return editor != nullptr ? &editor->OnHide : nullptr;
}

void UIController::ShowScreenInputSetup(Host::Object* sender) {
    // A missing panel is passed over silently here, whereas Show would log an error for null.
    if (CommonPart != nullptr && CommonPart->ScreenInputSetupPanel != nullptr)
        Show(CommonPart->ScreenInputSetupPanel, sender);
}

Nodus::Event<UIPanel*>* UIController::AttentionHidden() {
    UIPanel* panel = CommonPart != nullptr ? CommonPart->AttentionPanel : nullptr;
    return panel != nullptr ? &panel->OnHide : nullptr;
}

void UIController::ShowAttention(Host::Object* sender) {
    if (CommonPart != nullptr && CommonPart->AttentionPanel != nullptr) Show(CommonPart->AttentionPanel, sender);
}

Nodus::Event<UIPanel*>* UIController::RateUsHidden() {
    UIPanel* panel = CommonPart != nullptr ? CommonPart->RateUsPanel : nullptr;
    return panel != nullptr ? &panel->OnHide : nullptr;
}

void UIController::ShowRateUs(Host::Object* sender) {
    if (CommonPart != nullptr && CommonPart->RateUsPanel != nullptr) Show(CommonPart->RateUsPanel, sender);
}

bool UIController::RatingConfirmed() const {
    return CommonPart != nullptr && CommonPart->RateUsPanel != nullptr && CommonPart->RateUsPanel->RatingConfirmed;
}

void UIController::CloseLentPopup(Gameplay::ILentPanel& lent) {
    const auto* panel = dynamic_cast<const UIPanel*>(&lent);
    const std::vector<UIPanel*> popups = Popups();
    // Popups lists live panels only, so a lent object that is not a UIPanel, null after the cast,
    // is never found. When the panel is found, all popups close, not this one alone.
    if (std::find(popups.begin(), popups.end(), panel) != popups.end()) ReturnToPreviousPanel(nullptr);
}

std::vector<UIPanel*> UIController::Popups() const {
    std::vector<UIPanel*> popups;
    for (const Host::Ref<UIPanel>& popup : mPopupPanelsStack)
        if (UIPanel* live = popup.get()) popups.push_back(live);
    return popups;
}

UIPanel* UIController::Top() const {
    for (std::size_t i = mPanelsStack.size(); i-- > 0;)
        if (UIPanel* panel = mPanelsStack[i].get()) return panel;
    return nullptr;
}

// A live popup takes precedence over any panel; null when both stacks hold nothing alive.
UIPanel* UIController::ActivePanel() const {
    for (std::size_t i = mPopupPanelsStack.size(); i-- > 0;)
        if (UIPanel* popup = mPopupPanelsStack[i].get()) return popup;
    return Top();
}

Input::InputManager* UIController::InputManager() const {
    // Once SetInput has been called its values hold, even null ones, and the application is no
    // longer asked.
    if (mInputSet) return mInputManager;
    const ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->InputManager() : nullptr;
}

Input::InputProvider* UIController::InputProvider() const {
    if (mInputSet) return mInputProvider.get();
    const ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->InputProvider() : nullptr;
}

void UIController::SetInput(Input::InputManager* manager, Input::InputProvider* provider) {
    mInputSet = true;
    mInputManager = manager;
    mInputProvider = provider;
}

// Entries refer to panels without keeping them alive. Removing the dead ones first is what lets
// the other methods dereference back() without a test.
void UIController::Prune() {
    const auto dead = [](const Host::Ref<UIPanel>& panel) { return panel.get() == nullptr; };
    std::erase_if(mPanelsStack, dead);
    std::erase_if(mPopupPanelsStack, dead);
}

// Names the fields for the class table, in the same way as UICommonPart does. Fields such as the
// stacks and subscriptions are run-time state and are not listed.
void UIController::Declare(ClassTable& table) {
    table.Class<UIController>("UIController")
        .Field("Canvas", &UIController::Canvas)
        .Field("StorageRoot", &UIController::StorageRoot)
        .Field("Root", &UIController::Root)
        .Field("Raycaster", &UIController::Raycaster)
        .Field("CommonPart", &UIController::CommonPart)
        .Field("DarknessEffect", &UIController::DarknessEffect)
        .Field("AppConsole", &UIController::AppConsole)
        .Field("MiniAppConsole", &UIController::MiniAppConsole)
        .Field("SelectionCursorTemplate", &UIController::SelectionCursorTemplate)
        .Field("FPSLabel", &UIController::FPSLabel)
        .Field("StandardSoundsSource", &UIController::StandardSoundsSource)
        .Field("CursorMove", &UIController::CursorMove)
        .Field("ButtonDown", &UIController::ButtonDown)
        .Field("ButtonUp", &UIController::ButtonUp);
}

} // namespace Assets::Scripts::Core::UI
