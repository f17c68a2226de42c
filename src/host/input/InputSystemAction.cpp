/*
 * Turns an action's bindings into a cached list of controls and turns changes of those controls
 * into started, performed and canceled callbacks. Edits to bindings mark the cache stale; it is
 * rebuilt at once while the action is enabled, otherwise on the next query. Enable enlists the
 * action with the active input system, after which StateChanged compares old and new control
 * values and moves the phase. Listeners run inside that walk and may disable, reset or rebind the
 * action, so the code rechecks phase and resolution count after callbacks.
 */
#include "host/input/InputSystemAction.h"

#include "host/input/InputActionMap.h"
#include "host/input/InputControl.h"
#include "host/input/InputControlPath.h"
#include "host/input/InputDevice.h"
#include "host/input/InputSystem.h"
#include "host/platform/Logger.h"

#include <algorithm>
#include <stdexcept>

namespace Host {
namespace {

void LogActionFailure(std::exception_ptr error) {
    LogException(std::move(error));
}

// Canceled does not count as in progress, so a listener that calls Reset or Disable from a
// canceled callback causes no second cancellation.
bool InProgress(InputActionPhase phase) {
    return phase == InputActionPhase::Started || phase == InputActionPhase::Performed;
}

} // namespace

float InputCallbackContext::ReadValue() const {
    return control != nullptr ? control->ReadValue() : 0.0f;
}

InputSystemAction::InputSystemAction(std::string name, InputActionType type)
    : mName(std::move(name)), mType(type) {
    if (mName.empty()) throw std::invalid_argument("An action needs a name.");
}

InputSystemAction::~InputSystemAction() {
    // The system pointer is set only between Enable and Disable or Detach, so an action that is
    // not enlisted skips this.
    if (mSystem != nullptr) mSystem->Discharge(*this);
}

std::string InputSystemAction::ToString() const {
    return mMap != nullptr ? mMap->name() + "/" + mName : mName;
}

// All checks run before the binding is stored, so a throw leaves the list as it was. Parse is
// called just for its exception; its result is dropped.
void InputSystemAction::AddBinding(InputBinding binding) {
    if (binding.isComposite) {
        if (binding.path.empty())
            throw std::invalid_argument("A composite binding of " + ToString() + " names no composite.");
    } else if (!binding.path.empty()) {
        InputControlPath::Parse(binding.path);
    }
    // Parts must directly follow their composite or another of its parts. GetBindingDisplayString
    // relies on this unbroken run to find where a composite ends.
    if (binding.isPartOfComposite &&
        (mBindings.empty() || !(mBindings.back().isComposite || mBindings.back().isPartOfComposite)))
        throw std::invalid_argument("The part '" + binding.name + "' of " + ToString() +
                                    " follows no composite.");
    if (binding.overridePath && !binding.overridePath->empty())
        InputControlPath::Parse(*binding.overridePath);
    binding.action = mName;
    mBindings.push_back(std::move(binding));
    mStale = true;
    // Resolving now rather than at the next query raises the resolution count, which ends a
    // StateChanged walk this call may have come from.
    if (enabled()) Resolve();
}

const InputBinding& InputSystemAction::BindingAt(int bindingIndex) const {
    if (bindingIndex < 0 || static_cast<std::size_t>(bindingIndex) >= mBindings.size())
        throw std::out_of_range("Binding index " + std::to_string(bindingIndex) +
                                " is out of range for action '" + ToString() + "' with " +
                                std::to_string(mBindings.size()) + " bindings.");
    return mBindings[static_cast<std::size_t>(bindingIndex)];
}

bool InputSystemAction::IsPressed() const {
    return InProgress(mPhase);
}

// An enabled action stays with the system it enlisted in; a disabled one looks at the active
// engine's, which may be null.
InputSystem* InputSystemAction::Binder() const {
    return mSystem != nullptr ? mSystem : InputSystem::TryActive();
}

// Rebuilds the cache from scratch; const because just mutable fields change. Without a system the
// lists stay empty, and ResolveIfStale tries again once Binder returns one.
void InputSystemAction::Resolve() const {
    mBound.clear();
    mControls.clear();
    InputSystem* system = Binder();
    mResolvedIn = system;
    mStale = false;
    ++mResolutions;
    if (system == nullptr) return;
    mResolvedGeneration = system->deviceGeneration();
    std::vector<InputControlPath::Component> path;
    std::vector<InputControl*> found;
    for (std::size_t i = 0; i < mBindings.size(); ++i) {
        const InputBinding& binding = mBindings[i];
        // A composite's path names the composite, not a control; its parts bring the controls.
        if (binding.isComposite || binding.effectivePath().empty()) continue;
        if (!InputControlPath::TryParse(binding.effectivePath(), path)) continue;
        found.clear();
        system->FindControls(path, found);
        for (InputControl* control : found) {
            // One entry per binding and control, while mControls holds each control once. If
            // bindings 0 and 2 both name one key, mBound gets (key, 0) and (key, 2) and mControls
            // gets the key a single time.
            mBound.push_back({control, static_cast<int>(i)});
            if (std::find(mControls.begin(), mControls.end(), control) == mControls.end())
                mControls.push_back(control);
        }
    }
}

void InputSystemAction::ResolveIfStale() const {
    const InputSystem* system = Binder();
    if (mStale || system != mResolvedIn ||
        (system != nullptr && system->deviceGeneration() != mResolvedGeneration))
        Resolve();
}

std::span<InputControl* const> InputSystemAction::controls() const {
    ResolveIfStale();
    return mControls;
}

int InputSystemAction::GetBindingIndexForControl(const InputControl& control) const {
    ResolveIfStale();
    for (const Bound& bound : mBound)
        if (bound.control == &control) return bound.bindingIndex;
    return -1;
}

int InputSystemAction::GetBindingIndex(std::string_view group, std::string_view path) const {
    // Compares the authored path, so an override does not change which binding is found.
    for (std::size_t i = 0; i < mBindings.size(); ++i)
        if (mBindings[i].InGroup(group) && mBindings[i].path == path) return static_cast<int>(i);
    return -1;
}

void InputSystemAction::ApplyBindingOverride(int bindingIndex, std::string path) {
    // Called for its range check alone, before anything changes.
    BindingAt(bindingIndex);
    if (!path.empty()) InputControlPath::Parse(path);
    // An empty path is stored as an override too; it does not remove one, as RemoveBindingOverride
    // does.
    mBindings[static_cast<std::size_t>(bindingIndex)].overridePath = std::move(path);
    mStale = true;
    if (enabled()) Resolve();
}

void InputSystemAction::RemoveBindingOverride(int bindingIndex) {
    BindingAt(bindingIndex);
    mBindings[static_cast<std::size_t>(bindingIndex)].overridePath.reset();
    mStale = true;
    if (enabled()) Resolve();
}

void InputSystemAction::RemoveAllBindingOverrides() {
    for (InputBinding& binding : mBindings) binding.overridePath.reset();
    mStale = true;
    if (enabled()) Resolve();
}

std::string InputSystemAction::GetBindingDisplayString(int bindingIndex) const {
    const InputBinding& binding = BindingAt(bindingIndex);
    if (binding.isComposite) {
        std::string text;
        for (std::size_t i = static_cast<std::size_t>(bindingIndex) + 1;
             i < mBindings.size() && mBindings[i].isPartOfComposite; ++i) {
            const std::string part = GetBindingDisplayString(static_cast<int>(i));
            // A part without text is skipped before the separator is added, so parts "W", "" and
            // "S" give "W/S".
            if (part.empty()) continue;
            if (!text.empty()) text += "/";
            text += part;
        }
        return text;
    }
    std::vector<InputControlPath::Component> path;
    if (!InputControlPath::TryParse(binding.effectivePath(), path) || path.empty()) return {};
    using Kind = InputControlPath::Component::Kind;
    if (path.size() == 1) return path[0].text;
    std::string relative;
    // Only plain names after the first component can be looked up as a control; otherwise the last
    // component's own text is shown.
    bool named = true;
    for (std::size_t i = 1; i < path.size(); ++i) {
        named = named && path[i].kind == Kind::Name;
        relative += (i > 1 ? "/" : "") + path[i].text;
    }
    const InputSystem* system = Binder();
    if (named && system != nullptr) {
        const InputControl* control = nullptr;
        if (path[0].kind == Kind::Layout) {
            control = system->FindLayoutControl(path[0].text, relative);
        } else if (path[0].kind == Kind::Name) {
            if (const InputDevice* device = system->GetDevice(path[0].text))
                control = device->TryGetChildControl(relative);
        }
        if (control != nullptr) return control->displayName();
    }
    return path.back().kind == Kind::Wildcard ? std::string("*") : path.back().text;
}

void InputSystemAction::Enable() {
    if (enabled()) return;
    // Throws when there is no engine, before the action has changed.
    InputSystem& system = InputSystem::Active();
    mSystem = &system;
    system.Enlist(*this);
    mPhase = InputActionPhase::Waiting;
    mActiveControl = nullptr;
    Resolve();
}

void InputSystemAction::Disable() {
    if (!enabled()) return;
    if (InProgress(mPhase)) {
        mPhase = InputActionPhase::Canceled;
        // The phase is Canceled during this callback, so enabled() still holds and the system and
        // active control remain readable.
        InputCallbackContext context{*this, mActiveControl, mPhase, mSystem->currentTime()};
        canceled.Raise(LogActionFailure, context);
    }
    mPhase = InputActionPhase::Disabled;
    mActiveControl = nullptr;
    // A listener may have called Disable itself and already cleared the pointer.
    if (mSystem != nullptr) mSystem->Discharge(*this);
    mSystem = nullptr;
}

void InputSystemAction::Reset() {
    if (InProgress(mPhase)) Cancel(mActiveControl, mSystem != nullptr ? mSystem->currentTime() : 0.0);
}

// Drops the system without raising canceled or calling Discharge, so the caller has to take the
// action off its own lists.
void InputSystemAction::Detach() {
    mSystem = nullptr;
    mPhase = InputActionPhase::Disabled;
    mActiveControl = nullptr;
    mStale = true;
}

void InputSystemAction::DevicesChanged() {
    Resolve();
}

bool InputSystemAction::AnyBoundPressed() const {
    return std::any_of(mControls.begin(), mControls.end(),
                       [](const InputControl* c) { return c->IsPressed(); });
}

bool InputSystemAction::AnyBoundActuated() const {
    return std::any_of(mControls.begin(), mControls.end(),
                       [](const InputControl* c) { return c->ReadValue() != 0.0f; });
}

bool InputSystemAction::Raise(CallbackList<const InputCallbackContext&>& callbacks, InputActionPhase phase,
                              InputControl* control, double time) {
    mPhase = phase;
    mActiveControl = control;
    InputCallbackContext context{*this, control, phase, time};
    callbacks.Raise(LogActionFailure, context);
    // False also after a listener's Reset, which leaves the phase at Waiting. Callers use this to
    // skip performed once started has been cut short.
    return mPhase == phase;
}

void InputSystemAction::Cancel(InputControl* control, double time) {
    mPhase = InputActionPhase::Canceled;
    InputCallbackContext context{*this, control, mPhase, time};
    canceled.Raise(LogActionFailure, context);
    // Return to Waiting only if no listener moved the phase; otherwise a Disable made in the
    // callback would be undone.
    if (mPhase == InputActionPhase::Canceled) {
        mPhase = InputActionPhase::Waiting;
        mActiveControl = nullptr;
    }
}

// Expects the device to hold its new state already, with the old bytes in previous.
void InputSystemAction::StateChanged(InputDevice& device, std::span<const std::uint8_t> previous,
                                     double time) {
    ResolveIfStale();
    // Taken after ResolveIfStale, so that only a resolution made during the walk ends it.
    const std::uint64_t resolutions = mResolutions;
    constexpr float Press = InputControl::PressPoint;
    for (std::size_t i = 0; i < mBound.size(); ++i) {
        // A listener that disabled the action or changed its bindings ends this walk.
        if (mResolutions != resolutions || !enabled()) return;
        InputControl* control = mBound[i].control;
        if (&control->device() != &device) continue;
        // A control bound by several bindings is handled at its first entry, so one change raises
        // its callbacks once.
        const bool seen = std::any_of(mBound.begin(), mBound.begin() + static_cast<std::ptrdiff_t>(i),
                                      [control](const Bound& bound) { return bound.control == control; });
        if (seen) continue;
        const float before = control->ReadValueFrom(previous);
        const float after = control->ReadValue();
        if (before == after) continue;
        switch (mType) {
        case InputActionType::Button:
            // With two buttons bound, pressing the second while the first is held starts nothing,
            // as the phase is already Performed. Releasing the first does not cancel, as the
            // second is still pressed; releasing the second does.
            if (after >= Press && before < Press && mPhase == InputActionPhase::Waiting) {
                if (Raise(started, InputActionPhase::Started, control, time))
                    Raise(performed, InputActionPhase::Performed, control, time);
            } else if (after < Press && before >= Press && InProgress(mPhase) && !AnyBoundPressed()) {
                Cancel(control, time);
            }
            break;
        case InputActionType::Value:
            // A control going 0, 0.3, 0.6, 0 raises started and performed, then performed, then
            // canceled, provided no other bound control is off zero at the end.
            if (mPhase == InputActionPhase::Waiting && after != 0.0f) {
                if (Raise(started, InputActionPhase::Started, control, time))
                    Raise(performed, InputActionPhase::Performed, control, time);
            } else if (InProgress(mPhase)) {
                if (AnyBoundActuated())
                    Raise(performed, InputActionPhase::Performed, control, time);
                else
                    Cancel(control, time);
            }
            break;
        case InputActionType::PassThrough:
            // Nothing here cancels, so the phase stays Performed even when the control is back at
            // rest, until the action is reset, disabled or detached.
            Raise(performed, InputActionPhase::Performed, control, time);
            break;
        }
    }
}

} // namespace Host
