#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

// One binding of an action: an authored control path, the binding groups it belongs to (joined by ';') and
// an optional override path set at run time. A composite binding names its composite in its path and has
// no control of its own; the bindings right after it that are parts of a composite are its parts, each
// named after the part it fills.
struct InputBinding {
    std::string name{};
    std::string path{};
    // Set: the path used instead of the authored one; an empty override binds nothing.
    std::optional<std::string> overridePath{};
    std::string groups{};
    std::string interactions{};
    // The name of the action it belongs to.
    std::string action{};
    bool isComposite = false;
    bool isPartOfComposite = false;

    const std::string& effectivePath() const { return overridePath ? *overridePath : path; }
    bool hasOverride() const { return overridePath.has_value(); }
    // One of the groups is group (compared exactly).
    bool InGroup(std::string_view group) const;

    friend bool operator==(const InputBinding&, const InputBinding&) = default;
};

// What a binding group needs of the devices: a control scheme names its group and the devices it needs.
struct InputDeviceRequirement {
    std::string controlPath{};
    bool isOptional = false;

    friend bool operator==(const InputDeviceRequirement&, const InputDeviceRequirement&) = default;
};

struct InputControlScheme {
    std::string name{};
    std::string bindingGroup{};
    std::vector<InputDeviceRequirement> deviceRequirements{};

    friend bool operator==(const InputControlScheme&, const InputControlScheme&) = default;
};

// The composites bindings can name, and the control layout each expects for a part: "Dpad" and "2DVector"
// (up, down, left, right: buttons), "1DAxis" or "Axis" (negative, positive: buttons), "ButtonWithOneModifier"
// (modifier, button: buttons). A composite name may carry parameters in parentheses ("Dpad(mode=1)").
// Empty for an unknown composite or part.
std::string GetExpectedControlLayoutOfCompositePart(std::string_view composite, std::string_view part);

} // namespace Host
