/*
 * Builds a keyboard's controls from the key table and reads keys from its packed state. A key's
 * code fixes both its state bit and its slot in mKeys, whose slot 0 stays null because None has no
 * control.
 */
#include "host/input/Keyboard.h"

#include "host/input/InputSystem.h"

#include <stdexcept>

namespace Host {

// F12, the highest code at 105, lands in byte 13, bit 1, within the 128 bits.
static_assert(KeyCount <= static_cast<std::int32_t>(Keyboard::StateSize * 8), "every key has its bit");

Keyboard::Keyboard() : InputDevice("Keyboard", Format, StateSize) {
    InputControl::Setup any;
    any.name = "anyKey";
    any.displayName = "Any Key";
    any.kind = InputStateKind::AnyBit;
    // Holds the state's size in bytes, 16, not a key's bit.
    any.bit = static_cast<std::uint32_t>(StateSize);
    any.synthetic = true;
    mAnyKey = &AddControl(std::move(any));
    for (const KeyInfo& info : AllKeys()) {
        const auto code = static_cast<std::uint32_t>(info.key);
        InputControl::Setup setup;
        setup.name = std::string(info.name);
        setup.displayName = std::string(info.displayName);
        setup.layout = "Key";
        setup.byteOffset = code / 8;
        setup.bit = code % 8;
        setup.keyCode = info.key;
        mKeys[code] = &AddControl(std::move(setup));
    }
}

Keyboard* Keyboard::current() {
    InputSystem* system = InputSystem::TryActive();
    return system != nullptr ? system->Current<Keyboard>() : nullptr;
}

bool Keyboard::IsPressed(Key key) const {
    const auto code = static_cast<std::int32_t>(key);
    // An invalid code goes through key() purely for its exception, so both methods fail alike.
    if (code < 1 || code >= KeyCount) return this->key(key).IsPressed();
    const auto bit = static_cast<std::uint32_t>(code);
    return ((state()[bit / 8] >> (bit % 8)) & 1u) != 0;
}

InputControl& Keyboard::key(Key key) const {
    const auto code = static_cast<std::int32_t>(key);
    if (code < 1 || code >= KeyCount)
        throw std::out_of_range("No key has the code " + std::to_string(code) + ".");
    return *mKeys[static_cast<std::size_t>(code)];
}

} // namespace Host
