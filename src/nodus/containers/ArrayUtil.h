#pragma once

#include "nodus/conversion/ConversionNumbers.h"

#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

namespace Nodus {

// Text of a sequence with one format item applied to every element, the elements
// joined by ", ". The format is the tail of a "{0...}" item: an optional alignment
// (",8", ",-8") and an optional specifier (":F2"). Numbers take the specifiers
// G (the plain text), F<n>, and for integers also D<n> and X<n>; other values show
// their own text and ignore the specifier. Culture-independent.
class ArrayUtil {
public:
    template <std::ranges::input_range Items>
    static std::string ToString(const Items& array, std::string_view format = {}) {
        const Item item = ParseItem(format);
        std::string text;
        bool first = true;
        for (const auto& element : array) {
            if (!first) text += ", ";
            first = false;
            text += Align(ElementText(element, item.Specifier), item.Width);
        }
        return text;
    }

private:
    struct Item {
        std::int32_t Width = 0;
        std::string_view Specifier;
    };

    // A malformed item fails with FormatException.
    static Item ParseItem(std::string_view format);
    static std::string Align(std::string text, std::int32_t width);
    static std::string FormatFloat(float value, std::string_view specifier);
    static std::string FormatDouble(double value, std::string_view specifier);
    // bits: the width of the source type, for the two's-complement digits of X.
    static std::string FormatInteger(std::int64_t value, int bits, std::string_view specifier);
    static std::string FormatUnsigned(std::uint64_t value, int bits, std::string_view specifier);

    template <typename T> static std::string ElementText(const T& element, std::string_view specifier) {
        if constexpr (std::is_same_v<T, bool>) {
            return Conversion::ToString(element);
        } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char8_t>) {
            return std::string(1, static_cast<char>(element));
        } else if constexpr (std::is_same_v<T, float>) {
            return FormatFloat(element, specifier);
        } else if constexpr (std::is_same_v<T, double>) {
            return FormatDouble(element, specifier);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return FormatInteger(element, static_cast<int>(sizeof(T) * 8), specifier);
        } else if constexpr (std::is_integral_v<T>) {
            return FormatUnsigned(element, static_cast<int>(sizeof(T) * 8), specifier);
        } else if constexpr (std::is_pointer_v<T>) {
            if (element == nullptr) return {};
            if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>) {
                return std::string(element);
            } else {
                return ElementText(*element, specifier);
            }
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(element));
        } else if constexpr (requires {
                                 { element.ToString() } -> std::convertible_to<std::string>;
                             }) {
            return element.ToString();
        } else {
            return Conversion::ToString(element);
        }
    }
};

} // namespace Nodus
