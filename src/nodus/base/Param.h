#pragma once

#include <any>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Nodus {

enum class ParamType : std::int32_t {
    Bool = 0,
    Int = 1,
    Float = 2,
};

// Tagged scalar: a value word (bool bit, int bits or float bits) and a type
// word. Immutable once made; typed reads, comparisons and arithmetic demand
// matching tags. A type word other than 0, 1 or 2 (possible only through the
// raw constructor or unpacking) makes an invalid Param that has no text.
class Param {
public:
    static constexpr int PackedSize = 8;

    constexpr Param() = default;
    constexpr Param(bool b) : m03(b ? 1u : 0u), m47(static_cast<std::uint32_t>(ParamType::Bool)) {}
    constexpr Param(std::int32_t i)
        : m03(static_cast<std::uint32_t>(i)), m47(static_cast<std::uint32_t>(ParamType::Int)) {}
    constexpr Param(float f)
        : m03(std::bit_cast<std::uint32_t>(f)), m47(static_cast<std::uint32_t>(ParamType::Float)) {}
    // Raw words, unchecked.
    constexpr Param(std::uint32_t value03, std::uint32_t type47) : m03(value03), m47(type47) {}
    // Int, Float or Bool as the text reads; anything else fails.
    explicit Param(std::string_view value);
    // Without this a literal would pick the bool constructor.
    explicit Param(const char* value) : Param(std::string_view(value)) {}

    constexpr std::uint32_t Value03() const { return m03; }
    constexpr std::uint32_t Type47() const { return m47; }

    constexpr ParamType Type() const { return static_cast<ParamType>(m47); }
    static constexpr ParamType GetType(Param p) { return p.Type(); }

    // Unchecked reads of the value word, whatever the type.
    static constexpr bool GetBool(Param p) { return (p.m03 & 1u) != 0; }
    static constexpr std::int32_t GetInt(Param p) { return static_cast<std::int32_t>(p.m03); }
    static constexpr float GetFloat(Param p) { return std::bit_cast<float>(p.m03); }

    // Checked reads: the held type must match.
    explicit operator bool() const;
    explicit operator std::int32_t() const;
    explicit operator float() const;

    std::string ToString() const;

    // False for an empty object or one that holds no Param.
    bool Equals(const std::any& obj) const;
    std::int32_t GetHashCode() const;

    bool operator!() const;

    friend bool operator==(Param l, Param r);
    friend bool operator<(Param l, Param r);
    friend bool operator>(Param l, Param r);
    friend bool operator<=(Param l, Param r);
    friend bool operator>=(Param l, Param r);

    // Always Float, from Int and Int as well.
    friend Param operator+(Param l, Param r);
    friend Param operator-(Param l, Param r);
    friend Param operator*(Param l, Param r);
    friend Param operator/(Param l, Param r);

    // Packed form: value word then type word, little-endian. The running forms
    // move *offset past the 8 bytes.
    static void Packing(std::span<std::uint8_t> buffer, int offset, Param value);
    static void Packing(std::span<std::uint8_t> buffer, int* offset, Param value);
    static Param UnpackingParam(std::span<const std::uint8_t> buffer, int offset);
    static Param UnpackingParam(std::span<const std::uint8_t> buffer, int* offset);

private:
    std::uint32_t m03 = 0;
    std::uint32_t m47 = 0;
};

} // namespace Nodus
