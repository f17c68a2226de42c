#pragma once

#include "host/input/InputDevice.h"
#include "host/input/Key.h"

#include <array>

namespace Host {

// A keyboard: one bit per key code (format "KEYS", 16 bytes), a key control per key named as the key, and
// "anyKey", pressed while any key is.
class Keyboard : public InputDevice {
public:
    static constexpr std::uint32_t Format = FourCC('K', 'E', 'Y', 'S');
    static constexpr std::size_t StateSize = 16;

    Keyboard();

    // The keyboard made current last in the current engine's input system; null when there is none.
    static Keyboard* current();

    // Throws out_of_range for None or a code that names no key.
    InputControl& key(Key key) const;
    InputControl& anyKey() const { return *mAnyKey; }
    // Read from the key's bit in the state, as its control reads it; throws as key().
    bool IsPressed(Key key) const;
    bool anyKeyIsPressed() const { return mAnyKey->IsPressed(); }

private:
    InputControl* mAnyKey = nullptr;
    std::array<InputControl*, KeyCount> mKeys{};
};

} // namespace Host
