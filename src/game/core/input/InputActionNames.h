#pragma once

#include "game/core/input/InputAction.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core::Input {

struct InputActionName {
    std::string_view Name;
    InputAction Action;
};

// Every action bit under its own name, in bit order. None carries no bit, so it has no row; ParseInputAction
// reads it all the same.
inline constexpr std::array<InputActionName, 12> InputActionNames{{
    {"MoveLeft", InputAction::MoveLeft},
    {"MoveRight", InputAction::MoveRight},
    {"Jump", InputAction::Jump},
    {"Crouch", InputAction::Crouch},
    {"Shot", InputAction::Shot},
    {"Use", InputAction::Use},
    {"Esc", InputAction::Esc},
    {"UIEnter", InputAction::UIEnter},
    {"UIMoveLeft", InputAction::UIMoveLeft},
    {"UIMoveRight", InputAction::UIMoveRight},
    {"UIMoveUp", InputAction::UIMoveUp},
    {"UIMoveDown", InputAction::UIMoveDown},
}};

// The bits of every named action.
inline constexpr InputAction AllInputActions = [] {
    InputAction all = InputAction::None;
    for (const InputActionName& row : InputActionNames) all |= row.Action;
    return all;
}();

// The action of one exact name, None included; nothing for any other text.
std::optional<InputAction> ParseInputAction(std::string_view name);
// The names of the set's bits joined by '+', in bit order; "None" for the empty set. Bits without a name are
// left out.
std::string InputActionsText(InputAction actions);

} // namespace Assets::Scripts::Core::Input
