/*
 * Extends the pointer's layout with a wheel and three buttons, and reads the wheel from the raw
 * state. The base constructor runs first and adds position and press.
 */
#include "host/input/Mouse.h"

#include "host/input/InputSystem.h"

#include <cstring>
#include <span>
#include <utility>

namespace Host {

Mouse::Mouse() : Pointer("Mouse", Format, StateSize) {
    InputControl::Setup scroll;
    scroll.name = "scroll";
    scroll.displayName = "Scroll";
    scroll.layout = "Vector2";
    scroll.kind = InputStateKind::Children;
    // Added before its axes, which need it as their parent.
    InputControl& group = AddControl(std::move(scroll));
    // The x float sits at byte 12 and y at 16, filling the state up to 20.
    for (const auto& [name, offset] : {std::pair{"x", ScrollOffset}, std::pair{"y", ScrollOffset + 4u}}) {
        InputControl::Setup axis;
        axis.name = name;
        axis.displayName = std::string("Scroll ") + (offset == ScrollOffset ? "X" : "Y");
        axis.layout = "Axis";
        axis.kind = InputStateKind::Float;
        axis.byteOffset = offset;
        AddControl(std::move(axis), &group);
    }
    std::uint32_t bit = 0;
    for (const char* name : {"leftButton", "rightButton", "middleButton"}) {
        InputControl::Setup button;
        button.name = name;
        button.displayName = bit == 0 ? "Left Button" : bit == 1 ? "Right Button" : "Middle Button";
        button.byteOffset = ButtonsOffset;
        // Incremented last, because the display name above is chosen from the same counter.
        button.bit = bit++;
        AddControl(std::move(button));
    }
}

Vector2 Mouse::scroll() const {
    const std::span<const std::uint8_t> bytes = state();
    Vector2 turn;
    // Too short a state gives a default Vector2 instead of a read past its end.
    if (bytes.size() < StateSize) return turn;
    std::memcpy(&turn.x, bytes.data() + ScrollOffset, sizeof(float));
    std::memcpy(&turn.y, bytes.data() + ScrollOffset + 4, sizeof(float));
    return turn;
}

Mouse* Mouse::current() {
    InputSystem* system = InputSystem::TryActive();
    return system != nullptr ? system->Current<Mouse>() : nullptr;
}

} // namespace Host
