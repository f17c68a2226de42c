#pragma once

#include "game/devtools/IRunReport.h"

#include <iosfwd>

namespace Assets::Scripts::Core {
class ApplicationController;
}

namespace Assets::Scripts::DevTools {

// What the runner reports of the presentation as the level of a played section is left, still up: where the
// persistent camera stands, the music sounding, and how many asset pairs the render warm-up has shown this
// run.
//   camera at (x, y, z)
//   music: playing <clip>, volume <v>        (or "music: silent")
//   warm-up: <n> asset pairs
class PresentationReport final : public IRunReport {
public:
    static void Print(const Core::ApplicationController& controller, std::ostream& out);

    void LevelLeft(RunContext& run, LeftLevel& left) override {
        if (left.Level != nullptr && run.Controller != nullptr) Print(*run.Controller, run.Out);
    }
};

} // namespace Assets::Scripts::DevTools
