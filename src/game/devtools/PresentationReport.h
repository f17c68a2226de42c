#pragma once

#include <iosfwd>

namespace Assets::Scripts::Core {
class ApplicationController;
}

namespace Assets::Scripts::DevTools {

// What the runner reports of the presentation after play: where the persistent camera stands, the music
// sounding, and how many asset pairs the render warm-up has shown this run.
//   camera at (x, y, z)
//   music: playing <clip>, volume <v>        (or "music: silent")
//   warm-up: <n> asset pairs
class PresentationReport {
public:
    static void Print(const Core::ApplicationController& controller, std::ostream& out);
};

} // namespace Assets::Scripts::DevTools
