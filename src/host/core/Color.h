/*
 * Keeps a colour as four floats stored exactly as given, so values outside 0..1 survive; equality
 * compares all four, alpha included, and a default-constructed colour is opaque black.
 */
#pragma once

namespace Host {

// A linear RGBA colour with float channels, nominally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    friend constexpr bool operator==(const Color& l, const Color& r) = default;
};

} // namespace Host
