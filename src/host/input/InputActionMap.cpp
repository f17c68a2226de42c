/*
 * Implements a named group that owns its actions and passes Enable and Disable on to each in the
 * order they were added. The owning list and the plain pointer list are filled together by
 * AddAction and must stay in step.
 */
#include "host/input/InputActionMap.h"

#include <stdexcept>

namespace Host {

InputActionMap::InputActionMap(std::string name) : mName(std::move(name)) {
    if (mName.empty()) throw std::invalid_argument("An action map needs a name.");
}

InputActionMap::~InputActionMap() = default;

InputSystemAction* InputActionMap::FindAction(std::string_view name) const {
    for (InputSystemAction* action : mActionList)
        if (action->name() == name) return action;
    return nullptr;
}

InputSystemAction& InputActionMap::AddAction(std::string name, InputActionType type) {
    if (FindAction(name) != nullptr)
        throw std::invalid_argument("The map '" + mName + "' has an action '" + name + "' already.");
    auto action = std::make_unique<InputSystemAction>(std::move(name), type);
    action->mMap = this;
    // Taken before the move empties the unique_ptr; the action's address does not change.
    InputSystemAction& made = *action;
    mActions.push_back(std::move(action));
    mActionList.push_back(&made);
    return made;
}

// A map without actions reports false even after Enable, as the state lives in the actions.
bool InputActionMap::enabled() const {
    for (const InputSystemAction* action : mActionList)
        if (action->enabled()) return true;
    return false;
}

void InputActionMap::Enable() {
    for (InputSystemAction* action : mActionList) action->Enable();
}

void InputActionMap::Disable() {
    for (InputSystemAction* action : mActionList) action->Disable();
}

} // namespace Host
