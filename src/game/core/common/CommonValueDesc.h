#pragma once

#include <optional>
#include <string>

namespace Assets::Scripts::Core {

// The plain data form of a CommonValue: its name and its text (none when it has no value).
struct CommonValueDesc {
    std::string Name;
    std::optional<std::string> Value;

    friend bool operator==(const CommonValueDesc&, const CommonValueDesc&) = default;
};

} // namespace Assets::Scripts::Core
