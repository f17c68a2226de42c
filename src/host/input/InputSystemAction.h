#pragma once

#include "host/input/CallbackList.h"
#include "host/input/InputBinding.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class InputActionMap;
class InputControl;
class InputDevice;
class InputSystem;
class InputSystemAction;

enum class InputActionType {
    // Pressed from a control's press point: started and performed together, cancelled once no bound control
    // is pressed any more.
    Button,
    // Started when a bound control leaves its rest value, performed at each change, cancelled back at rest.
    Value,
    // Performed at every change of a bound control.
    PassThrough,
};

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// What a callback hears: the action, the control that moved it, the phase it is in and the event's time.
struct InputCallbackContext {
    InputSystemAction& action;
    InputControl* control;
    InputActionPhase phase;
    double time;

    // The control's value; 0 without a control.
    float ReadValue() const;
};

// An action of the input system: named, bound to controls by its bindings, and reporting started, performed
// and cancelled to its listeners as bound controls move while it is enabled. (The game's own action bits
// are another thing; its input provider turns these callbacks into them.)
class InputSystemAction {
public:
    explicit InputSystemAction(std::string name, InputActionType type = InputActionType::Button);
    ~InputSystemAction();

    InputSystemAction(const InputSystemAction&) = delete;
    InputSystemAction& operator=(const InputSystemAction&) = delete;

    const std::string& name() const { return mName; }
    InputActionType type() const { return mType; }
    // Null for an action outside any map.
    InputActionMap* actionMap() const { return mMap; }
    // "Map/Action", or the name alone outside a map.
    std::string ToString() const;

    std::span<const InputBinding> bindings() const { return mBindings; }
    // Appends a binding of this action; throws invalid_argument for a path that cannot be read and for a
    // part without a composite before it.
    void AddBinding(InputBinding binding);

    bool enabled() const { return mPhase != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return mPhase; }
    // The control that moved the action last, while it is started or performed.
    InputControl* activeControl() const { return mActiveControl; }
    bool IsPressed() const;

    // Enabling binds the action in the current engine's input system. Disabling an action in progress
    // cancels it first.
    void Enable();
    void Disable();
    // Back to waiting, cancelling what is in progress: a control held meanwhile has to be pressed again.
    void Reset();

    // The controls the bindings name among the devices there are, binding by binding.
    std::span<InputControl* const> controls() const;
    // The first binding that binds the control; -1 when none does.
    int GetBindingIndexForControl(const InputControl& control) const;
    // The first binding in the group (one of its groups) with that authored path; -1 when none.
    int GetBindingIndex(std::string_view group, std::string_view path) const;

    // Throws out_of_range for an index that names no binding, invalid_argument for a path that cannot be
    // read (the binding is left as it was).
    void ApplyBindingOverride(int bindingIndex, std::string path);
    void RemoveBindingOverride(int bindingIndex);
    void RemoveAllBindingOverrides();

    // How the interface shows a binding: its controls' display names ("Space", "D-Pad Left"), a composite's
    // parts joined by '/', empty for a binding that binds nothing. Interactions are left out.
    std::string GetBindingDisplayString(int bindingIndex) const;

    CallbackList<const InputCallbackContext&> started;
    CallbackList<const InputCallbackContext&> performed;
    CallbackList<const InputCallbackContext&> canceled;

private:
    friend class InputActionMap;
    friend class InputSystem;

    struct Bound {
        InputControl* control;
        int bindingIndex;
    };

    const InputBinding& BindingAt(int bindingIndex) const;
    void Resolve() const;
    void ResolveIfStale() const;
    InputSystem* Binder() const;
    void DevicesChanged();
    void StateChanged(InputDevice& device, std::span<const std::uint8_t> previous, double time);
    bool AnyBoundPressed() const;
    bool AnyBoundActuated() const;
    // Raises one callback; false when a listener disabled the action meanwhile.
    bool Raise(CallbackList<const InputCallbackContext&>& callbacks, InputActionPhase phase,
               InputControl* control, double time);
    void Cancel(InputControl* control, double time);
    void Detach();

    std::string mName;
    InputActionType mType;
    InputActionMap* mMap = nullptr;
    std::vector<InputBinding> mBindings;
    InputActionPhase mPhase = InputActionPhase::Disabled;
    InputControl* mActiveControl = nullptr;
    InputSystem* mSystem = nullptr;

    mutable std::vector<Bound> mBound;
    mutable std::vector<InputControl*> mControls;
    mutable std::uint64_t mResolvedGeneration = 0;
    mutable const InputSystem* mResolvedIn = nullptr;
    mutable bool mStale = true;
    // Counts resolutions, so a walk over the bound controls sees one made by a listener.
    mutable std::uint64_t mResolutions = 0;
};

} // namespace Host
