/*
 * Answers whether a key or button is held, given one numbering that spans keyboard, mouse and
 * gamepad. A constant table translates each code into a device and either a Key or the name of a
 * control on that device. GetKey finds the row, fetches the device that is current at that moment
 * and reads its state, so nothing about devices is kept between calls. AnyKey uses the keyboard's
 * combined control first and then asks GetKey about the mouse and gamepad rows. The listing and
 * name lookups read the same table, so a code added there shows up in all of them.
 */
#include "host/input/KeyCode.h"

#include "host/input/Gamepad.h"
#include "host/input/InputControl.h"
#include "host/input/Key.h"
#include "host/input/Keyboard.h"
#include "host/input/Mouse.h"

#include <algorithm>
#include <array>

namespace Host {

namespace {

// Decides which current device GetKey asks, and with it whether a row's key or its control name is
// used.
enum class Device { Keyboard, Mouse, Gamepad };

// Translates one KeyCode. The two numberings are unrelated, since KeyCode::Space is 32 and
// Key::Space is 1, so the pairing has to be written out row by row.
struct Entry {
    KeyCode code;
    std::string_view name;
    Device device;
    // The keyboard key, or the control's name on the mouse or gamepad.
    Key key;
    // Empty in keyboard rows, which are read by key; mouse and gamepad rows name a control here
    // and leave key at None.
    std::string_view control;
};

// Rows stand in ascending code order because AllKeyCodes hands them out in this order and promises
// it. No compile-time check guards that, so a new row must be put in its place by hand. Each code
// appears once; a second row for the same code would never be reached by Find. Some names differ
// between the two sides: Return maps to Key::Enter, Alpha0 to Key::Digit0 and Print to
// Key::PrintScreen. A keyboard row must carry a real key, because Keyboard::IsPressed throws for
// None.
constexpr Entry Entries[] = {
    {KeyCode::Backspace, "Backspace", Device::Keyboard, Key::Backspace, ""},
    {KeyCode::Tab, "Tab", Device::Keyboard, Key::Tab, ""},
    {KeyCode::Return, "Return", Device::Keyboard, Key::Enter, ""},
    {KeyCode::Pause, "Pause", Device::Keyboard, Key::Pause, ""},
    {KeyCode::Escape, "Escape", Device::Keyboard, Key::Escape, ""},
    {KeyCode::Space, "Space", Device::Keyboard, Key::Space, ""},
    {KeyCode::Quote, "Quote", Device::Keyboard, Key::Quote, ""},
    {KeyCode::Comma, "Comma", Device::Keyboard, Key::Comma, ""},
    {KeyCode::Minus, "Minus", Device::Keyboard, Key::Minus, ""},
    {KeyCode::Period, "Period", Device::Keyboard, Key::Period, ""},
    {KeyCode::Slash, "Slash", Device::Keyboard, Key::Slash, ""},
    {KeyCode::Alpha0, "Alpha0", Device::Keyboard, Key::Digit0, ""},
    {KeyCode::Alpha1, "Alpha1", Device::Keyboard, Key::Digit1, ""},
    {KeyCode::Alpha2, "Alpha2", Device::Keyboard, Key::Digit2, ""},
    {KeyCode::Alpha3, "Alpha3", Device::Keyboard, Key::Digit3, ""},
    {KeyCode::Alpha4, "Alpha4", Device::Keyboard, Key::Digit4, ""},
    {KeyCode::Alpha5, "Alpha5", Device::Keyboard, Key::Digit5, ""},
    {KeyCode::Alpha6, "Alpha6", Device::Keyboard, Key::Digit6, ""},
    {KeyCode::Alpha7, "Alpha7", Device::Keyboard, Key::Digit7, ""},
    {KeyCode::Alpha8, "Alpha8", Device::Keyboard, Key::Digit8, ""},
    {KeyCode::Alpha9, "Alpha9", Device::Keyboard, Key::Digit9, ""},
    {KeyCode::Semicolon, "Semicolon", Device::Keyboard, Key::Semicolon, ""},
    {KeyCode::Equals, "Equals", Device::Keyboard, Key::Equals, ""},
    {KeyCode::LeftBracket, "LeftBracket", Device::Keyboard, Key::LeftBracket, ""},
    {KeyCode::Backslash, "Backslash", Device::Keyboard, Key::Backslash, ""},
    {KeyCode::RightBracket, "RightBracket", Device::Keyboard, Key::RightBracket, ""},
    {KeyCode::BackQuote, "BackQuote", Device::Keyboard, Key::Backquote, ""},
    {KeyCode::A, "A", Device::Keyboard, Key::A, ""},
    {KeyCode::B, "B", Device::Keyboard, Key::B, ""},
    {KeyCode::C, "C", Device::Keyboard, Key::C, ""},
    {KeyCode::D, "D", Device::Keyboard, Key::D, ""},
    {KeyCode::E, "E", Device::Keyboard, Key::E, ""},
    {KeyCode::F, "F", Device::Keyboard, Key::F, ""},
    {KeyCode::G, "G", Device::Keyboard, Key::G, ""},
    {KeyCode::H, "H", Device::Keyboard, Key::H, ""},
    {KeyCode::I, "I", Device::Keyboard, Key::I, ""},
    {KeyCode::J, "J", Device::Keyboard, Key::J, ""},
    {KeyCode::K, "K", Device::Keyboard, Key::K, ""},
    {KeyCode::L, "L", Device::Keyboard, Key::L, ""},
    {KeyCode::M, "M", Device::Keyboard, Key::M, ""},
    {KeyCode::N, "N", Device::Keyboard, Key::N, ""},
    {KeyCode::O, "O", Device::Keyboard, Key::O, ""},
    {KeyCode::P, "P", Device::Keyboard, Key::P, ""},
    {KeyCode::Q, "Q", Device::Keyboard, Key::Q, ""},
    {KeyCode::R, "R", Device::Keyboard, Key::R, ""},
    {KeyCode::S, "S", Device::Keyboard, Key::S, ""},
    {KeyCode::T, "T", Device::Keyboard, Key::T, ""},
    {KeyCode::U, "U", Device::Keyboard, Key::U, ""},
    {KeyCode::V, "V", Device::Keyboard, Key::V, ""},
    {KeyCode::W, "W", Device::Keyboard, Key::W, ""},
    {KeyCode::X, "X", Device::Keyboard, Key::X, ""},
    {KeyCode::Y, "Y", Device::Keyboard, Key::Y, ""},
    {KeyCode::Z, "Z", Device::Keyboard, Key::Z, ""},
    {KeyCode::Delete, "Delete", Device::Keyboard, Key::Delete, ""},
    {KeyCode::Keypad0, "Keypad0", Device::Keyboard, Key::Numpad0, ""},
    {KeyCode::Keypad1, "Keypad1", Device::Keyboard, Key::Numpad1, ""},
    {KeyCode::Keypad2, "Keypad2", Device::Keyboard, Key::Numpad2, ""},
    {KeyCode::Keypad3, "Keypad3", Device::Keyboard, Key::Numpad3, ""},
    {KeyCode::Keypad4, "Keypad4", Device::Keyboard, Key::Numpad4, ""},
    {KeyCode::Keypad5, "Keypad5", Device::Keyboard, Key::Numpad5, ""},
    {KeyCode::Keypad6, "Keypad6", Device::Keyboard, Key::Numpad6, ""},
    {KeyCode::Keypad7, "Keypad7", Device::Keyboard, Key::Numpad7, ""},
    {KeyCode::Keypad8, "Keypad8", Device::Keyboard, Key::Numpad8, ""},
    {KeyCode::Keypad9, "Keypad9", Device::Keyboard, Key::Numpad9, ""},
    {KeyCode::KeypadPeriod, "KeypadPeriod", Device::Keyboard, Key::NumpadPeriod, ""},
    {KeyCode::KeypadDivide, "KeypadDivide", Device::Keyboard, Key::NumpadDivide, ""},
    {KeyCode::KeypadMultiply, "KeypadMultiply", Device::Keyboard, Key::NumpadMultiply, ""},
    {KeyCode::KeypadMinus, "KeypadMinus", Device::Keyboard, Key::NumpadMinus, ""},
    {KeyCode::KeypadPlus, "KeypadPlus", Device::Keyboard, Key::NumpadPlus, ""},
    {KeyCode::KeypadEnter, "KeypadEnter", Device::Keyboard, Key::NumpadEnter, ""},
    {KeyCode::KeypadEquals, "KeypadEquals", Device::Keyboard, Key::NumpadEquals, ""},
    {KeyCode::UpArrow, "UpArrow", Device::Keyboard, Key::UpArrow, ""},
    {KeyCode::DownArrow, "DownArrow", Device::Keyboard, Key::DownArrow, ""},
    {KeyCode::RightArrow, "RightArrow", Device::Keyboard, Key::RightArrow, ""},
    {KeyCode::LeftArrow, "LeftArrow", Device::Keyboard, Key::LeftArrow, ""},
    {KeyCode::Insert, "Insert", Device::Keyboard, Key::Insert, ""},
    {KeyCode::Home, "Home", Device::Keyboard, Key::Home, ""},
    {KeyCode::End, "End", Device::Keyboard, Key::End, ""},
    {KeyCode::PageUp, "PageUp", Device::Keyboard, Key::PageUp, ""},
    {KeyCode::PageDown, "PageDown", Device::Keyboard, Key::PageDown, ""},
    {KeyCode::F1, "F1", Device::Keyboard, Key::F1, ""},
    {KeyCode::F2, "F2", Device::Keyboard, Key::F2, ""},
    {KeyCode::F3, "F3", Device::Keyboard, Key::F3, ""},
    {KeyCode::F4, "F4", Device::Keyboard, Key::F4, ""},
    {KeyCode::F5, "F5", Device::Keyboard, Key::F5, ""},
    {KeyCode::F6, "F6", Device::Keyboard, Key::F6, ""},
    {KeyCode::F7, "F7", Device::Keyboard, Key::F7, ""},
    {KeyCode::F8, "F8", Device::Keyboard, Key::F8, ""},
    {KeyCode::F9, "F9", Device::Keyboard, Key::F9, ""},
    {KeyCode::F10, "F10", Device::Keyboard, Key::F10, ""},
    {KeyCode::F11, "F11", Device::Keyboard, Key::F11, ""},
    {KeyCode::F12, "F12", Device::Keyboard, Key::F12, ""},
    {KeyCode::Numlock, "Numlock", Device::Keyboard, Key::NumLock, ""},
    {KeyCode::CapsLock, "CapsLock", Device::Keyboard, Key::CapsLock, ""},
    {KeyCode::ScrollLock, "ScrollLock", Device::Keyboard, Key::ScrollLock, ""},
    {KeyCode::RightShift, "RightShift", Device::Keyboard, Key::RightShift, ""},
    {KeyCode::LeftShift, "LeftShift", Device::Keyboard, Key::LeftShift, ""},
    {KeyCode::RightControl, "RightControl", Device::Keyboard, Key::RightCtrl, ""},
    {KeyCode::LeftControl, "LeftControl", Device::Keyboard, Key::LeftCtrl, ""},
    {KeyCode::RightAlt, "RightAlt", Device::Keyboard, Key::RightAlt, ""},
    {KeyCode::LeftAlt, "LeftAlt", Device::Keyboard, Key::LeftAlt, ""},
    {KeyCode::RightCommand, "RightCommand", Device::Keyboard, Key::RightMeta, ""},
    {KeyCode::LeftCommand, "LeftCommand", Device::Keyboard, Key::LeftMeta, ""},
    {KeyCode::Print, "Print", Device::Keyboard, Key::PrintScreen, ""},
    {KeyCode::Menu, "Menu", Device::Keyboard, Key::ContextMenu, ""},
    {KeyCode::Mouse0, "Mouse0", Device::Mouse, Key::None, "leftButton"},
    {KeyCode::Mouse1, "Mouse1", Device::Mouse, Key::None, "rightButton"},
    {KeyCode::Mouse2, "Mouse2", Device::Mouse, Key::None, "middleButton"},
    {KeyCode::JoystickButton0, "JoystickButton0", Device::Gamepad, Key::None, "buttonSouth"},
    {KeyCode::JoystickButton1, "JoystickButton1", Device::Gamepad, Key::None, "buttonEast"},
    {KeyCode::JoystickButton2, "JoystickButton2", Device::Gamepad, Key::None, "buttonWest"},
    {KeyCode::JoystickButton3, "JoystickButton3", Device::Gamepad, Key::None, "buttonNorth"},};

// Reduces the table to the public code and name pairs, leaving out the device, key and control
// columns that callers do not see.
const std::array<KeyCodeInfo, std::size(Entries)>& Infos() {
    // Built on the first call and kept for the rest of the run, so the span from AllKeyCodes does
    // not dangle. The language makes this initialization happen once even when several threads
    // arrive together.
    static const std::array<KeyCodeInfo, std::size(Entries)> infos = [] {
        std::array<KeyCodeInfo, std::size(Entries)> all{};
        // Keeps the index of the source row, and so the ascending order.
        for (std::size_t i = 0; i < std::size(Entries); ++i) all[i] = {Entries[i].code, Entries[i].name};
        return all;
    }();
    return infos;
}

// Searches row by row because the codes have gaps, such as 127 to 256 and 310 to 316, and cannot
// serve as an index. Null for None and for a number without a row.
const Entry* Find(KeyCode code) {
    const auto at = std::find_if(std::begin(Entries), std::end(Entries), [&](const Entry& e) { return e.code == code; });
    return at != std::end(Entries) ? at : nullptr;
}

// Shared by the mouse and gamepad cases. A missing device and a missing control both end as a null
// pointer and count as not held, so callers need no checks of their own.
bool Held(const InputDevice* device, std::string_view control) {
    const InputControl* found = device != nullptr ? device->TryGetChildControl(control) : nullptr;
    return found != nullptr && found->IsPressed();
}

} // namespace

// The span points at the static array in Infos, so callers may keep it.
std::span<const KeyCodeInfo> AllKeyCodes() {
    return Infos();
}

// Gives the enumerator's spelling, which can differ from the key's control name: KeyCode::Return
// is "Return", while KeyName(Key::Enter) is "enter".
std::string_view KeyCodeName(KeyCode code) {
    const Entry* entry = Find(code);
    return entry != nullptr ? entry->name : std::string_view();
}

// KeyCode::Return, for example, finds the row with Key::Enter, whose code 2 is bit 2 of the
// keyboard's first state byte. KeyCode::Mouse1 instead asks the current mouse for "rightButton".
bool GetKey(KeyCode code) {
    const Entry* entry = Find(code);
    // None and unlisted numbers read as not held rather than raising an error.
    if (entry == nullptr) return false;
    switch (entry->device) {
    case Device::Keyboard: {
        const Keyboard* keyboard = Keyboard::current();
        // Reads the state bit directly. The out_of_range that IsPressed can throw does not arise
        // here, because every keyboard row holds a key between Space and F12.
        return keyboard != nullptr && keyboard->IsPressed(entry->key);
    }
    case Device::Mouse:
        return Held(Mouse::current(), entry->control);
    case Device::Gamepad:
        return Held(Gamepad::current(), entry->control);
    }
    // Each device case returns above; this line gives a result for a device value outside the
    // enumeration.
    return false;
}

// Covers the buttons listed in the table, so pointer movement, the wheel and gamepad controls
// without a row do not count.
bool AnyKey() {
    const Keyboard* keyboard = Keyboard::current();
    // One query stands for all keys. Without a keyboard, or with no key down, the search goes on
    // to the other devices.
    if (keyboard != nullptr && keyboard->anyKeyIsPressed()) return true;
    // Keyboard rows are skipped since the check above has already answered for them. The walk
    // stops at the first button held.
    return std::any_of(std::begin(Entries), std::end(Entries),
                       [](const Entry& e) { return e.device != Device::Keyboard && GetKey(e.code); });
}

} // namespace Host
