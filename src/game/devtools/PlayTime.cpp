/*
 * Words a moment relative to the play's start, on the current engine's clock: 12.5 after a start
 * at 10 reads "2.500 s".
 */
#include "game/devtools/PlayTime.h"

#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <fmt/format.h>

namespace Assets::Scripts::DevTools {

std::string PlayTimeText(const std::optional<double>& playStart) {
    if (!playStart) return "start-up";
    return fmt::format("{:.3f} s", Host::Engine::Current().time().unscaledTimeAsDouble() - *playStart);
}

} // namespace Assets::Scripts::DevTools
