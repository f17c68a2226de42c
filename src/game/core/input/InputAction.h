/*
 * Gives the actions one bit each and the bitwise operators a scoped enum lacks, so that sets can
 * be merged, tested and cleared without casts by the caller.
 */
#pragma once

#include <cstdint>
#include <type_traits>

namespace Assets::Scripts::Core::Input {

// The game's input as a set of action bits; every device and on-screen control reports into one set.
enum class InputAction : std::int32_t {
    // A further action needs an unused power of two; a value sharing bits would read as several
    // actions at once.
    None = 0,
    MoveLeft = 1,
    MoveRight = 2,
    Jump = 4,
    Crouch = 8,
    Shot = 16,
    Use = 32,
    Esc = 64,
    UIEnter = 128,
    UIMoveLeft = 256,
    UIMoveRight = 512,
    UIMoveUp = 1024,
    UIMoveDown = 2048,
};

constexpr InputAction operator|(InputAction a, InputAction b) {
    return static_cast<InputAction>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr InputAction operator&(InputAction a, InputAction b) {
    return static_cast<InputAction>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr InputAction operator^(InputAction a, InputAction b) {
    return static_cast<InputAction>(static_cast<std::int32_t>(a) ^ static_cast<std::int32_t>(b));
}
// Also sets the bits no action has (~Jump is -5), so use the result as a mask with &.
constexpr InputAction operator~(InputAction a) {
    return static_cast<InputAction>(~static_cast<std::int32_t>(a));
}
constexpr InputAction& operator|=(InputAction& a, InputAction b) {
    return a = a | b;
}
constexpr InputAction& operator&=(InputAction& a, InputAction b) {
    return a = a & b;
}
constexpr InputAction& operator^=(InputAction& a, InputAction b) {
    return a = a ^ b;
}

} // namespace Assets::Scripts::Core::Input
