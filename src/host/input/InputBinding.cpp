/*
 * Searches a binding's group list piece by piece and looks composite parts up in a fixed table;
 * neither function changes or keeps any state.
 */
#include "host/input/InputBinding.h"

#include "host/input/InputControlPath.h"

#include <array>

namespace Host {

// Whole pieces are compared, so "Pad" is not found in "Gamepad;Touch". The last piece has no
// semicolon after it, which is why the comparison comes before the test that ends the loop.
bool InputBinding::InGroup(std::string_view group) const {
    std::string_view rest = groups;
    while (true) {
        const std::size_t semicolon = rest.find(';');
        if (rest.substr(0, semicolon) == group) return true;
        if (semicolon == std::string_view::npos) return false;
        rest.remove_prefix(semicolon + 1);
    }
}

std::string GetExpectedControlLayoutOfCompositePart(std::string_view composite, std::string_view part) {
    struct Part {
        std::string_view composite;
        std::string_view part;
        std::string_view layout;
    };
    static constexpr std::array<Part, 14> Parts{{
        {"Dpad", "up", "Button"},
        {"Dpad", "down", "Button"},
        {"Dpad", "left", "Button"},
        {"Dpad", "right", "Button"},
        {"2DVector", "up", "Button"},
        {"2DVector", "down", "Button"},
        {"2DVector", "left", "Button"},
        {"2DVector", "right", "Button"},
        {"1DAxis", "negative", "Button"},
        {"1DAxis", "positive", "Button"},
        {"ButtonWithOneModifier", "modifier", "Button"},
        {"ButtonWithOneModifier", "button", "Button"},
        {"Axis", "negative", "Button"},
        {"Axis", "positive", "Button"},
    }};
    // Drops parameters before the lookup: "Dpad(mode=1)" becomes "Dpad". Without a parenthesis
    // find gives npos and substr keeps the whole name. Unlike groups, these names match in either
    // case.
    composite = composite.substr(0, composite.find('('));
    for (const Part& entry : Parts)
        if (InputControlPath::NamesEqual(entry.composite, composite) &&
            InputControlPath::NamesEqual(entry.part, part))
            return std::string(entry.layout);
    return {};
}

} // namespace Host
