/*
 * Turns actions into text and back by walking one name table in row order.
 */
#include "game/core/input/InputActionNames.h"

namespace Assets::Scripts::Core::Input {

std::optional<InputAction> ParseInputAction(std::string_view name) {
    if (name == "None") return InputAction::None;
    for (const InputActionName& row : InputActionNames)
        if (row.Name == name) return row.Action;
    return std::nullopt;
}

std::string InputActionsText(InputAction actions) {
    if (actions == InputAction::None) return "None";
    std::string text;
    // MoveLeft and Jump (5) give "MoveLeft+Jump"; a set with only unnamed bits gives an empty
    // text.
    for (const InputActionName& row : InputActionNames)
        if ((actions & row.Action) == row.Action) text += (text.empty() ? "" : "+") + std::string(row.Name);
    return text;
}

} // namespace Assets::Scripts::Core::Input
