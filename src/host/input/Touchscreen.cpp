/*
 * Builds the pointer under its layout name and format, and finds the current touchscreen through
 * the active input system, or null without one.
 */
#include "host/input/Touchscreen.h"

#include "host/input/InputSystem.h"

namespace Host {

Touchscreen::Touchscreen() : Pointer("Touchscreen", Format) {}

Touchscreen* Touchscreen::current() {
    InputSystem* system = InputSystem::TryActive();
    return system != nullptr ? system->Current<Touchscreen>() : nullptr;
}

} // namespace Host
