#include "host/input/Mouse.h"

#include "host/input/InputSystem.h"

namespace Host {

Mouse::Mouse() : Pointer("Mouse", Format) {
    std::uint32_t bit = 0;
    for (const char* name : {"leftButton", "rightButton", "middleButton"}) {
        InputControl::Setup button;
        button.name = name;
        button.displayName = bit == 0 ? "Left Button" : bit == 1 ? "Right Button" : "Middle Button";
        button.byteOffset = ButtonsOffset;
        button.bit = bit++;
        AddControl(std::move(button));
    }
}

Mouse* Mouse::current() {
    InputSystem* system = InputSystem::TryActive();
    return system != nullptr ? system->Current<Mouse>() : nullptr;
}

} // namespace Host
