#pragma once

#include "host/input/InputSystemAction.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class InputActionAsset;

// A named group of actions, enabled and disabled together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name);
    ~InputActionMap();

    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return mName; }
    // Null for a map outside any asset.
    InputActionAsset* asset() const { return mAsset; }
    std::span<InputSystemAction* const> actions() const { return mActionList; }
    // By name, compared exactly; null when none.
    InputSystemAction* FindAction(std::string_view name) const;
    // Throws invalid_argument for a name the map has already.
    InputSystemAction& AddAction(std::string name, InputActionType type = InputActionType::Button);

    // Any of its actions is enabled.
    bool enabled() const;
    void Enable();
    void Disable();

private:
    friend class InputActionAsset;

    std::string mName;
    InputActionAsset* mAsset = nullptr;
    std::vector<std::unique_ptr<InputSystemAction>> mActions;
    std::vector<InputSystemAction*> mActionList;
};

} // namespace Host
