/*
 * Builds the control tree of a gamepad, tying its controls to their places in the device's state
 * block. The helpers each fill the setup for one kind of control: a mask bit, a float, half of an
 * axis, or a parent without a place of its own. The constructor then adds the controls, passing a
 * group as the parent for those of the D-pad and the sticks.
 */
#include "host/input/Gamepad.h"

#include "host/input/InputSystem.h"

namespace Host {
namespace {

// The bit is counted from the start of the state: 13 becomes byte 13 / 8 = 1, bit 13 % 8 = 5.
InputControl::Setup Button(std::string name, std::string display, std::uint32_t bit) {
    InputControl::Setup setup;
    setup.name = std::move(name);
    setup.displayName = std::move(display);
    setup.byteOffset = bit / 8;
    setup.bit = bit % 8;
    return setup;
}

InputControl::Setup Value(std::string name, std::string display, std::string layout, std::uint32_t offset) {
    InputControl::Setup setup;
    setup.name = std::move(name);
    setup.displayName = std::move(display);
    setup.layout = std::move(layout);
    setup.kind = InputStateKind::Float;
    setup.byteOffset = offset;
    return setup;
}

// Reads the same float as the full axis, with the sign choosing the direction: a stick's up and
// down share one offset and differ in 1 and -1.
InputControl::Setup Half(std::string name, std::string display, std::uint32_t offset, float sign) {
    InputControl::Setup setup;
    setup.name = std::move(name);
    setup.displayName = std::move(display);
    setup.kind = InputStateKind::AxisHalf;
    setup.byteOffset = offset;
    setup.sign = sign;
    return setup;
}

InputControl::Setup Group(std::string name, std::string display, std::string layout) {
    InputControl::Setup setup;
    setup.name = std::move(name);
    setup.displayName = std::move(display);
    setup.layout = std::move(layout);
    setup.kind = InputStateKind::Children;
    return setup;
}

} // namespace

Gamepad::Gamepad() : InputDevice("Gamepad", Format, StateSize) {
    AddControl(Button("buttonSouth", "A", 0));
    AddControl(Button("buttonEast", "B", 1));
    AddControl(Button("buttonWest", "X", 2));
    AddControl(Button("buttonNorth", "Y", 3));
    AddControl(Button("leftShoulder", "Left Shoulder", 4));
    AddControl(Button("rightShoulder", "Right Shoulder", 5));
    AddControl(Button("select", "Select", 6));
    AddControl(Button("start", "Start", 7));
    AddControl(Button("leftStickPress", "Left Stick Press", 8));
    AddControl(Button("rightStickPress", "Right Stick Press", 9));
    // The reference serves as the parent while further controls are added, so AddControl must not
    // move the controls it has already made.
    InputControl& dpad = AddControl(Group("dpad", "D-Pad", "Dpad"));
    AddControl(Button("up", "D-Pad Up", 10), &dpad);
    AddControl(Button("down", "D-Pad Down", 11), &dpad);
    AddControl(Button("left", "D-Pad Left", 12), &dpad);
    AddControl(Button("right", "D-Pad Right", 13), &dpad);
    // The offset is that of x, and y follows 4 bytes later: 4 and 8 for the left stick, 12 and 16
    // for the right.
    for (const auto& [name, display, offset] :
         {std::tuple{"leftStick", "Left Stick", 4u}, std::tuple{"rightStick", "Right Stick", 12u}}) {
        const std::string prefix = std::string(display) + " ";
        InputControl& stick = AddControl(Group(name, display, "Stick"));
        AddControl(Value("x", prefix + "X", "Axis", offset), &stick);
        AddControl(Value("y", prefix + "Y", "Axis", offset + 4), &stick);
        AddControl(Half("up", prefix + "Up", offset + 4, 1.0f), &stick);
        AddControl(Half("down", prefix + "Down", offset + 4, -1.0f), &stick);
        AddControl(Half("left", prefix + "Left", offset, -1.0f), &stick);
        AddControl(Half("right", prefix + "Right", offset, 1.0f), &stick);
    }
    // The triggers have the Button layout but read a float instead of a mask bit.
    AddControl(Value("leftTrigger", "Left Trigger", "Button", 20));
    AddControl(Value("rightTrigger", "Right Trigger", "Button", 24));
}

// Gives null when no input system is active.
Gamepad* Gamepad::current() {
    InputSystem* system = InputSystem::TryActive();
    return system != nullptr ? system->Current<Gamepad>() : nullptr;
}

} // namespace Host
