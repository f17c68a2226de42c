#pragma once

#include "game/devtools/IRunReport.h"

#include <iosfwd>

namespace Assets::Scripts::Core {
class ApplicationController;
}

namespace Assets::Scripts::DevTools {

// What the runner reports of the presentation as the level of a played section is left, still up: where the
// persistent camera stands, the music sounding, each extended sound source that played (in scene order, the
// persistent objects' last; playing also while its group holds it paused) with its output, authored, group and
// caller volumes, how many asset pairs the render warm-up has shown this run, the global shader vectors by name,
// and each enabled renderer (in the order they were enabled) whose own block holds values, with its floats,
// vectors, colours and textures, each kind by name.
//   camera at (x, y, z)
//   music: playing <clip>, volume <v>        (or "music: silent")
//   sound <object path>: <playing|stopped> <clip>, volume V = A x G x S
//   warm-up: <n> asset pairs
//   shader global <name> (x, y, z, w)
//   renderer <object path>: <name> <value>, ...   (copies of templates without "(Clone)")
// A float reads v, a vector or colour (x, y, z, w), a texture its name (or "none").
class PresentationReport final : public IRunReport {
public:
    static void Print(const Core::ApplicationController& controller, std::ostream& out);

    void LevelLeft(RunContext& run, LeftLevel& left) override {
        if (left.Level != nullptr && run.Controller != nullptr) Print(*run.Controller, run.Out);
    }
};

} // namespace Assets::Scripts::DevTools
