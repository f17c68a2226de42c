/*
 * Prints what the player sees in the menus and lets a script act on them. Follow subscribes to
 * three events of the controller, whose callbacks write straight to the stream; the lines about
 * the stacks take their time from mPlayStart, unset until play starts. In a run the first level up
 * begins the following, PlayStart hands this object to the script devices, and RunEnd drops the
 * subscriptions and the controller. Press, Edit and Pick look up the active panel anew at each
 * call, and their result tells whether something took the action.
 */
#include "game/devtools/InterfaceReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/common/UIControl.h"
#include "game/devtools/ScriptDevices.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "game/devtools/panels/UIDeveloperQuestsPanel_Item.h"
#include "game/devtools/panels/UIMiniAppConsole.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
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

// Bottom first: a stack of Main and then Options gives "Main > Options".
std::string Chain(const std::vector<Core::UI::UIPanel*>& stack) {
    if (stack.empty()) return "none";
    std::string text;
    for (const Core::UI::UIPanel* panel : stack) text += (text.empty() ? "" : " > ") + NameOf(*panel);
    return text;
}

// The whole text has to match, case included; a label that merely contains it does not count.
bool Shows(const Core::UI::UIControl& control, std::string_view text) {
    for (const Host::Text* label : control.sceneObject().GetComponentsInChildren<Host::Text>())
        if (label->text == text) return true;
    return false;
}

// Presses the first shown control under the root named so or showing the text; a locked one takes the press
// and does nothing, as under the player's finger.
bool PressIn(Host::SceneObject& root, Core::UI::UIPanel* panel, std::string_view nameOrText) {
    for (Core::UI::UIControl* control : root.GetComponentsInChildren<Core::UI::UIControl>()) {
        // The panel may turn up in its own search, and since Shows looks through everything below
        // it, it would match any text on the panel before the control that really carries it.
        if (control == panel) continue;
        if (control->sceneObject().name() != nameOrText && !Shows(*control, nameOrText)) continue;
        // True here means found, not pressed: it ends the search, so Press does not go on to a
        // toggle row or a console of the same name.
        if (control->LockInput()) return true;
        control->ManualPressDown(panel);
        control->ManualPressUp(panel);
        return true;
    }
    return false;
}

// The shown row of the panel with that label.
template <class Row> Row* RowOf(Core::UI::UIPanel* panel, std::string_view label) {
    // Edit and Pick pass null when there is no controller or no active panel, which then counts as
    // no such row.
    if (panel == nullptr) return nullptr;
    for (Row* row : panel->sceneObject().GetComponentsInChildren<Row>())
        if (row->LabelText() == label) return row;
    return nullptr;
}

} // namespace

InterfaceReport::InterfaceReport(Core::UI::UIController& controller, std::ostream& out) : mOut(out) {
    Follow(controller);
}

void InterfaceReport::Follow(Core::UI::UIController& controller) {
    // Drops the subscriptions to an earlier controller first, so that following again never prints
    // an event of the old one.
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
    // The event tells of changes only, so the stacks as they stand now are printed by hand.
    PrintStacks();
}

// Leaves mLastStacks and mPlayStart as they are: following again goes on with the same clock and
// the same comparison.
void InterfaceReport::Forget() {
    mStacksChanged.Reset();
    mPanelActivated.Reset();
    mCursorPlaced.Reset();
    mController.reset();
    mFollowing = false;
}

void InterfaceReport::LevelUp(RunContext& run, Core::Gameplay::BaseLevel&, LevelUpKind kind) {
    // Later level ups change nothing. Without an application controller or its UI controller
    // nothing is followed, and mFollowing stays false for PlayStart to see.
    if (kind != LevelUpKind::First || run.Controller == nullptr) return;
    if (Core::UI::UIController* root = run.Controller->UIController()) Follow(*root);
}

void InterfaceReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    // The devices get null when no menus are followed, and the play clock is then not started
    // either.
    if (run.Devices != nullptr) run.Devices->UseInterface(mFollowing ? this : nullptr);
    if (mFollowing) StartPlay(run.PlayStart);
}

// The menus are left before the application quits.
void InterfaceReport::RunEnd(RunContext&) {
    Forget();
}

std::string InterfaceReport::Time() const {
    if (!mPlayStart) return "start-up";
    // With play started at 12.5 and the clock at 14.0 this gives "1.500 s".
    return fmt::format("{:.3f} s", Host::Engine::Current().time().unscaledTimeAsDouble() - *mPlayStart);
}

std::string InterfaceReport::StacksText(const Core::UI::UIController& controller) {
    return Chain(controller.Panels()) + "; popups: " + Chain(controller.Popups());
}

std::string InterfaceReport::TextsOf(const Core::UI::UIPanel& panel) {
    std::string texts;
    // Empty labels are left out; the separator carries the opening quote, so two labels give
    // "Play", "Quit" with both quoted.
    for (const Host::Text* label : panel.sceneObject().GetComponentsInChildren<Host::Text>())
        if (!label->text.empty()) texts += (texts.empty() ? "\"" : ", \"") + label->text + "\"";
    return texts.empty() ? "none" : texts;
}

void InterfaceReport::PrintStacks() {
    const Core::UI::UIController* controller = mController.get();
    if (controller == nullptr) return;
    // Operations that leave the stacks as they were (showing the top panel again) are no change.
    std::string stacks = StacksText(*controller);
    // The text is never empty, even two empty stacks giving "none; popups: none", so the first
    // call gets past this test while mLastStacks is still empty.
    if (stacks == mLastStacks) return;
    mOut << fmt::format("panels at {}: {}\n", Time(), stacks);
    mLastStacks = std::move(stacks);
}

bool InterfaceReport::Press(std::string_view nameOrText) {
    Core::UI::UIController* controller = mController.get();
    if (controller == nullptr) return false;
    Core::UI::UIPanel* panel = controller->ActivePanel();
    // The order decides between equal names: controls of the active panel come first, then its
    // toggle rows, then the consoles. Without an active panel only the consoles are left.
    if (panel != nullptr && PressIn(panel->sceneObject(), panel, nameOrText)) return true;
    if (auto* row = RowOf<UIDeveloperQuestsPanel_BoolItem>(panel, nameOrText)) {
        Host::PointerEventData click;
        row->OnPointerClick(click);
        return true;
    }
    // The consoles stand beside the panels, shown while debugging.
    for (Host::SceneComponent* console : {static_cast<Host::SceneComponent*>(controller->AppConsole),
                                          static_cast<Host::SceneComponent*>(controller->MiniAppConsole)})
        if (console != nullptr && console->sceneObject().activeInHierarchy() &&
            PressIn(console->sceneObject(), panel, nameOrText))
            return true;
    return false;
}

bool InterfaceReport::Edit(std::string_view label, const std::string& text) {
    Core::UI::UIController* controller = mController.get();
    auto* row = RowOf<UIDeveloperQuestsPanel_IntItem>(controller != nullptr ? controller->ActivePanel() : nullptr, label);
    // Each test guards the next, so a missing row or input field gives false; otherwise the
    // field's own answer is returned.
    return row != nullptr && row->ValueInput != nullptr && row->ValueInput->EndEdit(text);
}

bool InterfaceReport::Pick(std::string_view label, std::string_view option) {
    Core::UI::UIController* controller = mController.get();
    auto* row =
        RowOf<UIDeveloperQuestsPanel_DropdownItem>(controller != nullptr ? controller->ActivePanel() : nullptr, label);
    // As in Edit, but false can also come from the list itself when it has no such option.
    return row != nullptr && row->ValueInput != nullptr && row->ValueInput->Pick(option);
}

} // namespace Assets::Scripts::DevTools
