#pragma once

#include <string_view>

namespace Assets::Scripts::Core {

// Colour tags the console views render; log texts open one of these and close it with EndColor.
struct LogColors {
    static constexpr std::string_view Timing = "<color=#99ff99>";
    static constexpr std::string_view Platform = "<color=#00CCFF>";
    static constexpr std::string_view AdvertPacing = "<color=#FFCCFF>";
    static constexpr std::string_view EndColor = "</color>";
};

} // namespace Assets::Scripts::Core
