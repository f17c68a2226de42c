#pragma once

#include "game/core/common/CommonValueDesc.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Assets::Scripts::Core {

// A named value held as text, read and written as an integer, a bool or a 128-bit identifier. A text that
// does not read as the type asked for reads as that type's zero.
class CommonValue {
public:
    explicit CommonValue(std::string name);
    CommonValue(std::string name, std::int32_t value);
    CommonValue(std::string name, const Nodus::GuidEx& value);
    CommonValue(std::string name, bool value);
    explicit CommonValue(const CommonValueDesc& desc);

    const std::string& Name() const { return mName; }
    const std::optional<std::string>& Value() const { return mValue; }

    // Decimal, optionally signed and blank-padded; 0 when none, empty, malformed or out of 32 bits.
    std::int32_t IntValue() const;
    void SetIntValue(std::int32_t value);
    // "True" or "False" in any case, blank-padded; false otherwise. Written as "True" or "False".
    bool BoolValue() const;
    void SetBoolValue(bool value);
    // 32 hexadecimal digits, plain, hyphenated 8-4-4-4-12, or hyphenated within braces or parentheses, in any
    // case; all zero otherwise. Written hyphenated in lower case.
    Nodus::GuidEx GuidValue() const;
    void SetGuidValue(const Nodus::GuidEx& value);

    CommonValueDesc ToDesc() const { return {mName, mValue}; }

private:
    std::string mName;
    std::optional<std::string> mValue;
};

} // namespace Assets::Scripts::Core
