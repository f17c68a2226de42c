#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Host {

// A remote value as the service keeps it, a text, read in the type the caller asks for.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : mText(std::move(text)) {}

    const std::string& StringValue() const { return mText; }
    // "true", "false" in any case, "1" or "0"; anything else throws invalid_argument.
    bool BooleanValue() const;
    // A decimal integer; throws invalid_argument for another text and out_of_range beyond 64 bits.
    std::int64_t LongValue() const;

private:
    std::string mText;
};

} // namespace Host
