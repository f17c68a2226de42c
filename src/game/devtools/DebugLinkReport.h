#pragma once

#include "game/devtools/IRunReport.h"

#include <string>

namespace Assets::Scripts::Core::DebugLink {
class LevelDebugLink;
}
namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::DevTools {

// The play level's debug link in a run with debug mode on: where its servers listen when the level comes
// up ("debug link: listening on <address>: step 37288", and "debug link: step server not opened: <why>" for
// each that could not open), and at the end of play how many viewers each saw and how many of the level's
// steps were held ("debug link: viewers seen: step 1; steps held 90 of 320"). Nothing without debug mode.
class DebugLinkReport final : public IRunReport {
public:
    void LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind) override;
    void PlayEnd(RunContext& run, EndOfPlay& end) override;

    static std::string ListeningLine(const Core::DebugLink::LevelDebugLink& link);
    // The step counts of the level's step driver since it was made: a tick whose step did no work (or
    // failed) was held.
    static std::string SeenLine(const Core::DebugLink::LevelDebugLink& link,
                                const Core::Gameplay::Level& level);
};

} // namespace Assets::Scripts::DevTools
