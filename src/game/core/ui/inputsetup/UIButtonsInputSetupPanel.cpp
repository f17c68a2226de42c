/*
 * Captures a new control for an action and shows the actions' bindings in one group. A click on a
 * label reaches InputActionLabel_OnStartEditing, which ends a running capture and starts ChooseKey
 * as a routine; that disables the action, starts the rebinding operation and waits frame by frame
 * until a callback marks the shared result. The capture ends in the routine's own tail or in
 * BreakRebind, and both must undo the same things: the disabled action, the operation, the label's
 * editing state, the overlay and the frozen selection. Subclasses choose the group through
 * GetProviderType.
 */
#include "game/core/ui/inputsetup/UIButtonsInputSetupPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/input/InputManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/inputsetup/UIButtonsInputSetupPanel_ActionLabel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/input/InputActionAsset.h"
#include "host/input/InputActionMap.h"
#include "host/input/InputBinding.h"
#include "host/input/InputSystemAction.h"
#include "host/input/RebindingOperation.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace Assets::Scripts::Core::UI {

namespace {

Input::InputProvider* Provider() {
    const ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->InputProvider() : nullptr;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The casts keep negative char values away from tolower, for which they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// Defined here and not in the header, where RebindingOperation is only declared and the unique_ptr
// member could not destroy it.
UIButtonsInputSetupPanel::UIButtonsInputSetupPanel() = default;
UIButtonsInputSetupPanel::~UIButtonsInputSetupPanel() = default;

void UIButtonsInputSetupPanel::ReturnToPrevious() {
    UIPart* owner = GetOwner();
    UIController* root = owner != nullptr && owner->Controller != nullptr ? owner->Controller : InterfaceRoot();
    if (root != nullptr) root->ReturnToPreviousPanel(this);
}

void UIButtonsInputSetupPanel::SetOverlay(bool shown) {
    if (CancelBindingOverlay != nullptr) CancelBindingOverlay->sceneObject().SetActive(shown);
}

void UIButtonsInputSetupPanel::OnCreated() {
    UIPanel::OnCreated();
    if (Background != nullptr) Background->OnClick.Add([this](UIControl*) { ReturnToPrevious(); });
    if (CloseBtn != nullptr) CloseBtn->OnClick.Add([this](UIControl*) { ReturnToPrevious(); });
    if (ResetSetupBtn != nullptr)
        ResetSetupBtn->OnClick.Add([this](UIControl*) {
            ResetConfig();
            UpdateLabels();
        });
    if (CancelBindingOverlay != nullptr)
        CancelBindingOverlay->OnClick.Add([this](UIControl* sender) { CancelBindingOverlay_OnClick(sender); });
    for (UIButtonsInputSetupPanel_ActionLabel* label : ActionLabels)
        if (label != nullptr)
            label->OnStartEditing.Add(
                [this](UIButtonsInputSetupPanel_ActionLabel* edited) { InputActionLabel_OnStartEditing(edited); });
}

void UIButtonsInputSetupPanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    SetOverlay(false);
    FreezeSelection = false;
    UpdateLabels();
}

void UIButtonsInputSetupPanel::Hide() {
    // Ends the capture before the panel goes, or the action would stay disabled with its routine
    // still waiting for a key.
    BreakRebind();
    UIPanel::Hide();
}

void UIButtonsInputSetupPanel::OnInputActionStarted(Input::InputAction actions) {
    // During a capture Esc cancels it and goes no further, so the base panel does not act on the
    // same press.
    if (Input::InputManager::HasAction(actions, Input::InputAction::Esc) && IsCapturing()) {
        BreakRebind();
        return;
    }
    UIPanel::OnInputActionStarted(actions);
}

Host::InputSystemAction* UIButtonsInputSetupPanel::ActionOf(const UIButtonsInputSetupPanel_ActionLabel& label) const {
    const Input::InputProvider* provider = Provider();
    if (provider == nullptr || provider->InputAsset == nullptr) return nullptr;
    return provider->InputAsset->FindAction(label.ActionRef);
}

void UIButtonsInputSetupPanel::UpdateLabels() {
    const std::string_view group = Input::InputProvider::GetStringValue(GetProviderType());
    for (UIButtonsInputSetupPanel_ActionLabel* label : ActionLabels) {
        if (label == nullptr) continue;
        std::string text;
        if (const Host::InputSystemAction* action = ActionOf(*label)) {
            const std::span<const Host::InputBinding> bindings = action->bindings();
            for (std::size_t i = 0; i < bindings.size(); ++i) {
                // The whole groups string must equal the group's name: a binding listed under two
                // groups as \"A;B\" is not shown for A.
                if (bindings[i].groups != group) continue;
                const std::string shown = action->GetBindingDisplayString(static_cast<int>(i));
                // Skipped before the separator is added, so bindings without a display string
                // leave no stray commas.
                if (shown.empty()) continue;
                if (!text.empty()) text += BindingSeparator;
                text += shown;
            }
        }
        label->SetLabel(text);
    }
}

void UIButtonsInputSetupPanel::ResetConfig() {
    if (Input::InputProvider* provider = Provider()) provider->ResetConfig(GetProviderType());
}

void UIButtonsInputSetupPanel::InputActionLabel_OnStartEditing(UIButtonsInputSetupPanel_ActionLabel* label) {
    // The fields hold the state of a single capture, so the running one must be undone before
    // another overwrites them.
    BreakRebind();
    Host::InputSystemAction* action = label != nullptr ? ActionOf(*label) : nullptr;
    if (action == nullptr) {
        Host::LogWarning(fmt::format("The input description has no action '{}' to rebind.",
                                     label != nullptr ? label->ActionRef : std::string()));
        return;
    }
    if (Input::InputProvider::GetBindings(*action, GetProviderType()).empty()) {
        // Nothing of the group to replace: the capture would have no binding to target.
        Host::LogWarning(fmt::format("The action '{}' has no binding in the group '{}' to rebind.", action->ToString(),
                                     Input::InputProvider::GetStringValue(GetProviderType())));
        return;
    }
    mRebindRoutine = StartRoutine(ChooseKey(label, action));
}

void UIButtonsInputSetupPanel::CancelBindingOverlay_OnClick(UIControl*) {
    BreakRebind();
}

Host::Routine UIButtonsInputSetupPanel::ChooseKey(UIButtonsInputSetupPanel_ActionLabel* label,
                                                  Host::InputSystemAction* action) {
    // Kept in fields because BreakRebind has to undo the capture after stopping this routine, when
    // its locals are out of reach.
    mRebindAction = action;
    mRebindLabel = label;
    ManualSelect(label->Button);
    FreezeSelection = true;
    SetOverlay(true);
    label->StartEditing();

    Input::InputProvider* provider = Provider();
    const Input::ProviderType type = GetProviderType();
    // Copied before the capture changes anything: it serves to find the target below and tells the
    // provider afterwards what the action had before.
    const std::vector<Host::InputBinding> previousBindings = Input::InputProvider::GetBindings(*action, type);
    // Shared with the callbacks: a cancel from outside reaches them after this routine is gone.
    const auto result = std::make_shared<RebindOperationResult>();
    action->Disable();

    int bindingIndex = -1;
    const std::span<const Host::InputBinding> bindings = action->bindings();
    // GetBindings gives no positions, so the first entry with the same groups and path is looked
    // up. If the action's entries are in groups K, G, G and the first match for G is the second
    // entry, the index is 1. Of two equal entries the earlier wins.
    for (std::size_t i = 0; i < bindings.size() && !previousBindings.empty(); ++i)
        if (bindings[i].groups == previousBindings.front().groups && bindings[i].path == previousBindings.front().path) {
            bindingIndex = static_cast<int>(i);
            break;
        }
    mRebindOperation = PerformInteractiveRebinding(action, bindingIndex);
    mRebindOperation->OnCancel([result](Host::RebindingOperation&) {
        result->Complete = true;
        result->Canceled = true;
    });
    mRebindOperation->OnComplete([result](Host::RebindingOperation&) { result->Complete = true; });
    mRebindOperation->Start();

    while (!result->Complete) co_await Host::NextFrame{};

    // Dropped first, so that a BreakRebind reached from the calls below cannot stop this routine
    // through the handle halfway through its cleanup.
    mRebindRoutine = {};
    mRebindOperation->Dispose();
    mRebindOperation.reset();
    action->Enable();
    // A cancelled capture has no new binding to check against the others, so the provider is asked
    // just after a completed one.
    if (!result->Canceled && provider != nullptr) provider->ResolveRebindRuntimeConflicts(previousBindings, *action, type);
    label->StopEditing();
    SetOverlay(false);

    // Moves on to the next label, so that actions can be set one after another: after the first of
    // three comes the second, after the last the close button, which also stands in for a null
    // neighbour. A selection that is no label's button stays.
    if (const UIControl* selected = Selected()) {
        const auto at = std::find_if(ActionLabels.begin(), ActionLabels.end(),
                                     [&](const UIButtonsInputSetupPanel_ActionLabel* l) {
                                         return l != nullptr && l->Button == selected;
                                     });
        if (at != ActionLabels.end())
            ManualSelect(at + 1 != ActionLabels.end() && *(at + 1) != nullptr ? (*(at + 1))->Button : CloseBtn);
    }
    FreezeSelection = false;
    UpdateLabels();
}

void UIButtonsInputSetupPanel::BreakRebind() {
    if (!IsCapturing()) return;
    // Stopped before the operation is cancelled, so the routine's tail does not run as well; the
    // steps below take its place.
    StopRoutine(mRebindRoutine);
    if (mRebindOperation) {
        mRebindOperation->Cancel();
        mRebindOperation->Dispose();
        mRebindOperation.reset();
    }
    if (mRebindAction != nullptr) mRebindAction->Enable();
    mRebindAction = nullptr;
    if (mRebindLabel != nullptr) mRebindLabel->StopEditing();
    FreezeSelection = false;
    SetOverlay(false);
    // Comes last because the blinking mark has replaced the label's text, which has to be read
    // from the bindings again.
    UpdateLabels();
}

std::unique_ptr<Host::RebindingOperation> UIButtonsInputSetupPanel::PerformInteractiveRebinding(
    Host::InputSystemAction* action, int bindingIndex) {
    if (action == nullptr) throw Nodus::ArgumentNullException("action");
    auto operation = std::make_unique<Host::RebindingOperation>(Host::Engine::Current().input());
    operation->WithAction(*action).OnMatchWaitForAnother(0.05);
    // Without a target the operation gets neither a control type nor a device restriction from a
    // binding.
    if (bindingIndex < 0) return operation;
    const std::span<const Host::InputBinding> bindings = action->bindings();
    // Negative indexes have returned above, so the cast cannot wrap one into a huge value.
    if (static_cast<std::size_t>(bindingIndex) >= bindings.size())
        throw Nodus::ArgumentOutOfRangeException(
            fmt::format("Binding index {} is out of range for action '{}' with {} bindings (Parameter 'bindings')",
                        bindingIndex, action->ToString(), bindings.size()));
    const Host::InputBinding& binding = bindings[static_cast<std::size_t>(bindingIndex)];
    // A composite's head merely groups its parts and has no control of its own to replace; the
    // parts are the valid targets.
    if (binding.isComposite)
        throw Nodus::InvalidOperationException(fmt::format("Cannot perform rebinding on composite binding '{}' of '{}'",
                                                           binding.path, action->ToString()));
    operation->WithTargetBinding(bindingIndex);
    if (binding.isPartOfComposite) {
        // Parts follow their head in the list, so the nearest composite backwards is the owner:
        // for a head at 2 and a part at 5 the walk passes 4 and 3 and stops at 2. The part's name
        // then narrows which kind of control may match.
        for (int i = bindingIndex - 1; i >= 0; --i) {
            const Host::InputBinding& head = bindings[static_cast<std::size_t>(i)];
            if (!head.isComposite) continue;
            const std::string layout = Host::GetExpectedControlLayoutOfCompositePart(head.path, binding.name);
            if (!layout.empty()) operation->WithExpectedControlType(layout);
            break;
        }
    }
    const Host::InputActionMap* map = action->actionMap();
    const Host::InputActionAsset* asset = map != nullptr ? map->asset() : nullptr;
    if (asset != nullptr && !binding.groups.empty()) {
        std::string_view groups = binding.groups;
        for (bool more = true; more;) {
            // For \"A;B\" the first pass takes A and leaves B; the second finds no separator,
            // takes the rest and ends the loop.
            const std::size_t split = groups.find(';');
            more = split != std::string_view::npos;
            const std::string_view group = groups.substr(0, split);
            if (more) groups = groups.substr(split + 1);
            for (const Host::InputControlScheme& scheme : asset->controlSchemes()) {
                // The first scheme of the group supplies the device paths, and further schemes of
                // the same group are passed over. A group without a scheme adds no restriction.
                if (!SameIgnoringCase(scheme.bindingGroup, group)) continue;
                for (const Host::InputDeviceRequirement& requirement : scheme.deviceRequirements)
                    operation->WithControlsHavingToMatchPath(requirement.controlPath);
                break;
            }
        }
    }
    return operation;
}

void UIButtonsInputSetupPanel::Declare(ClassTable& table) {
    // Covers the template-set fields; the capture state lives at run time and stays out of the
    // table.
    table.Class<UIButtonsInputSetupPanel, UIPanel>("UIButtonsInputSetupPanel")
        .Field("Background", &UIButtonsInputSetupPanel::Background)
        .Field("CloseBtn", &UIButtonsInputSetupPanel::CloseBtn)
        .Field("ActionLabels", &UIButtonsInputSetupPanel::ActionLabels)
        .Field("ResetSetupBtn", &UIButtonsInputSetupPanel::ResetSetupBtn)
        .Field("CancelBindingOverlay", &UIButtonsInputSetupPanel::CancelBindingOverlay);
}

void UIKeyboardInputSetupPanel::Declare(ClassTable& table) {
    // Has no fields of its own to enter, since the keyboard panel differs from its base just in
    // the provider type.
    table.Class<UIKeyboardInputSetupPanel, UIButtonsInputSetupPanel>("UIKeyboardInputSetupPanel");
}

void UIJoystickInputSetupPanel::Declare(ClassTable& table) {
    table.Class<UIJoystickInputSetupPanel, UIButtonsInputSetupPanel>("UIJoystickInputSetupPanel");
}

} // namespace Assets::Scripts::Core::UI
