#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "host/input/InputActionMap.h"
#include "host/input/InputBinding.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

// An input description: action maps with their actions and bindings, and the control schemes of its binding
// groups. Content declares it as an asset (see content/README.md):
//   {"type": "InputActionAsset", "fields": {
//     "maps": [{"name": "Game", "actions": [{"name": "Jump", "type": "Button", "bindings": [
//         {"path": "<Keyboard>/space", "groups": "Keyboard"},
//         {"name": "Dpad", "path": "Dpad", "composite": true},
//         {"name": "up", "path": "<Gamepad>/dpad/up", "groups": "GamepadJoystick", "part": true}]}]}],
//     "controlSchemes": [{"name": "Keyboard", "bindingGroup": "Keyboard",
//                         "devices": [{"path": "<Keyboard>"}, {"path": "<Mouse>", "optional": true}]}]}}
// An action's type is "Button" (the default), "Value" or "PassThrough". Bindings carry "name", "path",
// "groups", "interactions", "composite" and "part"; overrides are set at run time only.
class InputActionAsset : public Asset {
public:
    InputActionAsset();
    ~InputActionAsset() override;

    std::span<InputActionMap* const> actionMaps() const { return mMapList; }
    // By name, compared exactly; null when none.
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or an action name looked up in every map in order; null when none.
    InputSystemAction* FindAction(std::string_view name) const;
    // Throws invalid_argument for a name the asset has already.
    InputActionMap& AddActionMap(std::string name);

    std::span<const InputControlScheme> controlSchemes() const { return mSchemes; }
    // By name, compared exactly; null when none.
    const InputControlScheme* FindControlScheme(std::string_view name) const;
    void AddControlScheme(InputControlScheme scheme);

    bool enabled() const;
    void Enable();
    void Disable();

    static void Declare(ClassTable& table);

private:
    // Drops every map (disabling its actions first).
    void ClearMaps();

    std::vector<std::unique_ptr<InputActionMap>> mMaps;
    std::vector<InputActionMap*> mMapList;
    std::vector<InputControlScheme> mSchemes;
};

} // namespace Host
