#pragma once

#include <optional>
#include <string>

namespace Assets::Scripts::DevTools {

// A moment of a run as the reports write it: "start-up" before play, then "<s.sss> s" of the engine's
// unscaled time since play started.
std::string PlayTimeText(const std::optional<double>& playStart);

} // namespace Assets::Scripts::DevTools
