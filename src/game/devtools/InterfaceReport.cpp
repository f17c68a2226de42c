#include "game/devtools/InterfaceReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/common/UIControl.h"
#include "game/devtools/ScriptDevices.h"
#include "host/content/Cloner.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"
#include "host/ui/Text.h"

#include <fmt/core.h>

#include <ostream>

namespace Assets::Scripts::DevTools {
namespace {

// Panels made from templates are named as their templates are.
std::string NameOf(const Core::UI::UIPanel& panel) {
    return Host::Cloner::NameWithoutClones(panel.Name());
}

std::string Chain(const std::vector<Core::UI::UIPanel*>& stack) {
    if (stack.empty()) return "none";
    std::string text;
    for (const Core::UI::UIPanel* panel : stack) text += (text.empty() ? "" : " > ") + NameOf(*panel);
    return text;
}

bool Shows(const Core::UI::UIControl& control, std::string_view text) {
    for (const Host::Text* label : control.sceneObject().GetComponentsInChildren<Host::Text>())
        if (label->text == text) return true;
    return false;
}

} // namespace

InterfaceReport::InterfaceReport(Core::UI::UIController& controller, std::ostream& out) : mOut(out) {
    Follow(controller);
}

void InterfaceReport::Follow(Core::UI::UIController& controller) {
    Forget();
    mController = &controller;
    mFollowing = true;
    mStacksChanged = controller.OnStacksChanged.Subscribe([this] { PrintStacks(); });
    mPanelActivated = controller.OnPanelActivated.Subscribe([this](Core::UI::UIPanel* panel) {
        mOut << fmt::format("texts on {}: {}\n", NameOf(*panel), TextsOf(*panel));
    });
    mCursorPlaced = controller.OnSelectionCursorPlaced.Subscribe(
        [this](Core::UI::UIPanel* panel, Core::UI::UIControl* control) {
            mOut << fmt::format("cursor on {}: {}\n", NameOf(*panel),
                                Host::Cloner::NameWithoutClones(control->sceneObject().name()));
        });
    PrintStacks();
}

void InterfaceReport::Forget() {
    mStacksChanged.Reset();
    mPanelActivated.Reset();
    mCursorPlaced.Reset();
    mController.reset();
    mFollowing = false;
}

void InterfaceReport::LevelUp(RunContext& run, Core::Gameplay::BaseLevel&, LevelUpKind kind) {
    if (kind != LevelUpKind::First || run.Controller == nullptr) return;
    if (Core::UI::UIController* root = run.Controller->UIController()) Follow(*root);
}

void InterfaceReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    if (run.Devices != nullptr) run.Devices->UseInterface(mFollowing ? this : nullptr);
    if (mFollowing) StartPlay(run.PlayStart);
}

// The menus are left before the application quits.
void InterfaceReport::RunEnd(RunContext&) {
    Forget();
}

std::string InterfaceReport::Time() const {
    if (!mPlayStart) return "start-up";
    return fmt::format("{:.3f} s", Host::Engine::Current().time().unscaledTimeAsDouble() - *mPlayStart);
}

std::string InterfaceReport::StacksText(const Core::UI::UIController& controller) {
    return Chain(controller.Panels()) + "; popups: " + Chain(controller.Popups());
}

std::string InterfaceReport::TextsOf(const Core::UI::UIPanel& panel) {
    std::string texts;
    for (const Host::Text* label : panel.sceneObject().GetComponentsInChildren<Host::Text>())
        if (!label->text.empty()) texts += (texts.empty() ? "\"" : ", \"") + label->text + "\"";
    return texts.empty() ? "none" : texts;
}

void InterfaceReport::PrintStacks() {
    const Core::UI::UIController* controller = mController.get();
    if (controller == nullptr) return;
    // Operations that leave the stacks as they were (showing the top panel again) are no change.
    std::string stacks = StacksText(*controller);
    if (stacks == mLastStacks) return;
    mOut << fmt::format("panels at {}: {}\n", Time(), stacks);
    mLastStacks = std::move(stacks);
}

bool InterfaceReport::Press(std::string_view nameOrText) {
    Core::UI::UIController* controller = mController.get();
    Core::UI::UIPanel* panel = controller != nullptr ? controller->ActivePanel() : nullptr;
    if (panel == nullptr) return false;
    for (Core::UI::UIControl* control : panel->sceneObject().GetComponentsInChildren<Core::UI::UIControl>()) {
        if (control == panel) continue;
        if (control->sceneObject().name() != nameOrText && !Shows(*control, nameOrText)) continue;
        // As under the player's finger, a locked control takes no press.
        if (control->LockInput()) return true;
        control->ManualPressDown(panel);
        control->ManualPressUp(panel);
        return true;
    }
    return false;
}

} // namespace Assets::Scripts::DevTools
