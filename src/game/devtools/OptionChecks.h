#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Assets::Scripts::DevTools {

// Checks of the runners' option values that are no choice from a list: each says why a value is refused, with
// the value and what the option takes, or is empty when the value is taken.

// A whole number from min to max, written in decimal digits only.
std::string CountError(std::string_view text, std::uint64_t min, std::uint64_t max);
// A folder for the save files: any path but an empty one, which would put them in the system's temporary
// folder.
std::string DataFolderError(std::string_view text);

} // namespace Assets::Scripts::DevTools
