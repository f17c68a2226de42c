/*
 * Holds the one table that ties each key code to its control name and display name, and answers
 * lookups on it in both directions. Going from a code to a name is a direct index through Find,
 * while going from a name to a code walks the table. The index works because the rows sit in code
 * order, which a compile-time check enforces. The table is constant and its texts are string
 * literals, so the spans and views handed out stay valid for the whole run.
 */
#include "host/input/Key.h"

#include "host/input/InputControlPath.h"

#include <array>

namespace Host {
namespace {

// One row for each code from 1 to KeyCount - 1; None has no row. F12 is 105, so KeyCount is 106
// and the table has 105 rows. A new key needs an enumerator and a row at the same position, and
// KeyCount covers it only while F12 stays the last enumerator.
constexpr std::array<KeyInfo, KeyCount - 1> Keys{{
    {Key::Space, "space", "Space"},
    {Key::Enter, "enter", "Enter"},
    {Key::Tab, "tab", "Tab"},
    {Key::Backquote, "backquote", "`"},
    {Key::Quote, "quote", "'"},
    {Key::Semicolon, "semicolon", ";"},
    {Key::Comma, "comma", ","},
    {Key::Period, "period", "."},
    {Key::Slash, "slash", "/"},
    {Key::Backslash, "backslash", "\\"},
    {Key::LeftBracket, "leftBracket", "["},
    {Key::RightBracket, "rightBracket", "]"},
    {Key::Minus, "minus", "-"},
    {Key::Equals, "equals", "="},
    {Key::A, "a", "A"},
    {Key::B, "b", "B"},
    {Key::C, "c", "C"},
    {Key::D, "d", "D"},
    {Key::E, "e", "E"},
    {Key::F, "f", "F"},
    {Key::G, "g", "G"},
    {Key::H, "h", "H"},
    {Key::I, "i", "I"},
    {Key::J, "j", "J"},
    {Key::K, "k", "K"},
    {Key::L, "l", "L"},
    {Key::M, "m", "M"},
    {Key::N, "n", "N"},
    {Key::O, "o", "O"},
    {Key::P, "p", "P"},
    {Key::Q, "q", "Q"},
    {Key::R, "r", "R"},
    {Key::S, "s", "S"},
    {Key::T, "t", "T"},
    {Key::U, "u", "U"},
    {Key::V, "v", "V"},
    {Key::W, "w", "W"},
    {Key::X, "x", "X"},
    {Key::Y, "y", "Y"},
    {Key::Z, "z", "Z"},
    {Key::Digit1, "digit1", "1"},
    {Key::Digit2, "digit2", "2"},
    {Key::Digit3, "digit3", "3"},
    {Key::Digit4, "digit4", "4"},
    {Key::Digit5, "digit5", "5"},
    {Key::Digit6, "digit6", "6"},
    {Key::Digit7, "digit7", "7"},
    {Key::Digit8, "digit8", "8"},
    {Key::Digit9, "digit9", "9"},
    {Key::Digit0, "digit0", "0"},
    {Key::LeftShift, "leftShift", "Left Shift"},
    {Key::RightShift, "rightShift", "Right Shift"},
    {Key::LeftAlt, "leftAlt", "Left Alt"},
    {Key::RightAlt, "rightAlt", "Right Alt"},
    {Key::LeftCtrl, "leftCtrl", "Left Control"},
    {Key::RightCtrl, "rightCtrl", "Right Control"},
    {Key::LeftMeta, "leftMeta", "Left System"},
    {Key::RightMeta, "rightMeta", "Right System"},
    {Key::ContextMenu, "contextMenu", "Context Menu"},
    {Key::Escape, "escape", "Escape"},
    {Key::LeftArrow, "leftArrow", "Left Arrow"},
    {Key::RightArrow, "rightArrow", "Right Arrow"},
    {Key::UpArrow, "upArrow", "Up Arrow"},
    {Key::DownArrow, "downArrow", "Down Arrow"},
    {Key::Backspace, "backspace", "Backspace"},
    {Key::PageDown, "pageDown", "Page Down"},
    {Key::PageUp, "pageUp", "Page Up"},
    {Key::Home, "home", "Home"},
    {Key::End, "end", "End"},
    {Key::Insert, "insert", "Insert"},
    {Key::Delete, "delete", "Delete"},
    {Key::CapsLock, "capsLock", "Caps Lock"},
    {Key::NumLock, "numLock", "Num Lock"},
    {Key::PrintScreen, "printScreen", "Print Screen"},
    {Key::ScrollLock, "scrollLock", "Scroll Lock"},
    {Key::Pause, "pause", "Pause"},
    {Key::NumpadEnter, "numpadEnter", "Numpad Enter"},
    {Key::NumpadDivide, "numpadDivide", "Numpad /"},
    {Key::NumpadMultiply, "numpadMultiply", "Numpad *"},
    {Key::NumpadPlus, "numpadPlus", "Numpad +"},
    {Key::NumpadMinus, "numpadMinus", "Numpad -"},
    {Key::NumpadPeriod, "numpadPeriod", "Numpad ."},
    {Key::NumpadEquals, "numpadEquals", "Numpad ="},
    {Key::Numpad0, "numpad0", "Numpad 0"},
    {Key::Numpad1, "numpad1", "Numpad 1"},
    {Key::Numpad2, "numpad2", "Numpad 2"},
    {Key::Numpad3, "numpad3", "Numpad 3"},
    {Key::Numpad4, "numpad4", "Numpad 4"},
    {Key::Numpad5, "numpad5", "Numpad 5"},
    {Key::Numpad6, "numpad6", "Numpad 6"},
    {Key::Numpad7, "numpad7", "Numpad 7"},
    {Key::Numpad8, "numpad8", "Numpad 8"},
    {Key::Numpad9, "numpad9", "Numpad 9"},
    {Key::F1, "f1", "F1"},
    {Key::F2, "f2", "F2"},
    {Key::F3, "f3", "F3"},
    {Key::F4, "f4", "F4"},
    {Key::F5, "f5", "F5"},
    {Key::F6, "f6", "F6"},
    {Key::F7, "f7", "F7"},
    {Key::F8, "f8", "F8"},
    {Key::F9, "f9", "F9"},
    {Key::F10, "f10", "F10"},
    {Key::F11, "f11", "F11"},
    {Key::F12, "f12", "F12"},
}};

// The table is indexed by code - 1; a gap or a swap would give keys the wrong names.
constexpr bool InCodeOrder() {
    // A forgotten row is caught here too: the array then ends in a value-initialized row whose key
    // is None, and 0 never equals i + 1.
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (static_cast<std::size_t>(Keys[i].key) != i + 1) return false;
    return true;
}
static_assert(InCodeOrder(), "the key table follows the codes");

// Null for None, a negative code or one past F12, which lets the name lookups return an empty view
// instead of reading outside the table.
const KeyInfo* Find(Key key) {
    const auto code = static_cast<std::int32_t>(key);
    if (code < 1 || code >= KeyCount) return nullptr;
    // Key::A has code 15, so it is read from index 14.
    return &Keys[static_cast<std::size_t>(code - 1)];
}

} // namespace

std::span<const KeyInfo> AllKeys() {
    return Keys;
}

std::string_view KeyName(Key key) {
    const KeyInfo* info = Find(key);
    return info != nullptr ? info->name : std::string_view();
}

// Differs from the control name most for punctuation: Key::Slash is "slash" there and "/" here.
std::string_view KeyDisplayName(Key key) {
    const KeyInfo* info = Find(key);
    return info != nullptr ? info->displayName : std::string_view();
}

// Compares with the control name alone, so "LEFTARROW" gives Key::LeftArrow, but the display text
// "Left Arrow", with its space, gives nullopt.
std::optional<Key> KeyFromName(std::string_view name) {
    for (const KeyInfo& info : Keys)
        if (InputControlPath::NamesEqual(info.name, name)) return info.key;
    return std::nullopt;
}

} // namespace Host
