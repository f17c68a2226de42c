#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Host {

// The keys of a keyboard by code; the code is the key's bit in the keyboard's state.
enum class Key : std::int32_t {
    None = 0,
    Space,
    Enter,
    Tab,
    Backquote,
    Quote,
    Semicolon,
    Comma,
    Period,
    Slash,
    Backslash,
    LeftBracket,
    RightBracket,
    Minus,
    Equals,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    LeftCtrl,
    RightCtrl,
    LeftMeta,
    RightMeta,
    ContextMenu,
    Escape,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Backspace,
    PageDown,
    PageUp,
    Home,
    End,
    Insert,
    Delete,
    CapsLock,
    NumLock,
    PrintScreen,
    ScrollLock,
    Pause,
    NumpadEnter,
    NumpadDivide,
    NumpadMultiply,
    NumpadPlus,
    NumpadMinus,
    NumpadPeriod,
    NumpadEquals,
    Numpad0,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

inline constexpr std::int32_t KeyCount = static_cast<std::int32_t>(Key::F12) + 1;

struct KeyInfo {
    Key key;
    // The control's name under the keyboard ("space", "leftArrow").
    std::string_view name;
    // As the interface shows it ("Space", "Left Arrow").
    std::string_view displayName;
};

// Every key but None, in code order.
std::span<const KeyInfo> AllKeys();
// The control name of a key; empty for None or a code that names no key.
std::string_view KeyName(Key key);
std::string_view KeyDisplayName(Key key);
// By control name, ignoring ASCII case.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace Host
