/*
 * Sets up the controls that pointing devices share and reads the position from the raw state.
 * Derived devices pass their own layout, format and size to the protected constructor, and must
 * keep the first bytes as laid out here.
 */
#include "host/input/Pointer.h"

#include "host/input/InputSystem.h"

#include <cstring>
#include <span>

namespace Host {

Pointer::Pointer() : Pointer("Pointer", Format) {}

Pointer::Pointer(std::string layout, std::uint32_t format, std::size_t stateSize)
    : InputDevice(std::move(layout), format, stateSize) {
    InputControl::Setup position;
    position.name = "position";
    position.displayName = "Position";
    position.layout = "Vector2";
    position.kind = InputStateKind::Children;
    InputControl& group = AddControl(std::move(position));
    for (const auto& [name, offset] : {std::pair{"x", 0u}, std::pair{"y", 4u}}) {
        InputControl::Setup axis;
        axis.name = name;
        axis.displayName = std::string("Position ") + (offset == 0 ? "X" : "Y");
        axis.layout = "Axis";
        axis.kind = InputStateKind::Float;
        axis.byteOffset = offset;
        AddControl(std::move(axis), &group);
    }
    InputControl::Setup press;
    press.name = "press";
    press.displayName = "Press";
    // Shares byte 8 with the mouse's buttons, so a mouse's left button also drives press.
    press.byteOffset = ButtonsOffset;
    mPress = &AddControl(std::move(press));
}

Vector2 Pointer::position() const {
    const std::span<const std::uint8_t> bytes = state();
    Vector2 at;
    // Needs just the two floats, hence 8 and not StateSize.
    if (bytes.size() < 8) return at;
    // Copying bytes avoids alignment and aliasing trouble that a float pointer cast could bring.
    std::memcpy(&at.x, bytes.data(), sizeof(float));
    std::memcpy(&at.y, bytes.data() + 4, sizeof(float));
    return at;
}

Pointer* Pointer::current() {
    InputSystem* system = InputSystem::TryActive();
    return system != nullptr ? system->Current<Pointer>() : nullptr;
}

} // namespace Host
