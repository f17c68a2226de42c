/*
 * Adds one line about the developer walker to the run's output when a level is left, finding the
 * walker by searching from the level's root and reading its position and event counts.
 */
#include "game/devtools/WalkerReport.h"

#include "game/core/gameplay/Level.h"
#include "game/devtools/TestWalkerModel.h"
#include "host/core/SceneObject.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

void WalkerReport::LevelLeft(RunContext& run, LeftLevel& left) {
    const Core::Gameplay::Level* level = left.Level;
    const auto* walker = level != nullptr && level->Root != nullptr
                             ? level->Root->GetComponentInChildren<TestWalkerModel>()
                             : nullptr;
    // No level, no root or no walker under it all end here, so nothing is written.
    if (walker == nullptr) return;
    const TestWalkerModel::Counts& events = walker->Events();
    run.Out << fmt::format("walker at ({:.3f}, {:.3f}); jumps {}, landings {}, falls {}, turns {}\n",
                           walker->Position().X, walker->Position().Y, events.Jumps, events.Landings, events.Falls,
                           events.Turns);
}

} // namespace Assets::Scripts::DevTools
