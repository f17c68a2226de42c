/*
 * Writes about a level's debug link at two moments. When a level comes up it tells which servers
 * listen and which do not; at the end of play it tells how many viewers each server saw and how
 * many steps were held. A level without a link produces no output.
 */
#include "game/devtools/DebugLinkReport.h"

#include "game/core/debuglink/LevelDebugLink.h"
#include "game/core/gameplay/Level.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace Assets::Scripts::DevTools {

using Core::DebugLink::LevelDebugLink;

// Joins the listening servers as "name port" pairs separated by commas. The result is empty when
// none listens, which LevelUp takes as nothing to print.
std::string DebugLinkReport::ListeningLine(const LevelDebugLink& link) {
    std::string servers;
    for (const LevelDebugLink::Served& served : link.Servers())
        if (served.Server->Listening())
            servers +=
                fmt::format("{}{} {}", servers.empty() ? "" : ", ", served.Name, served.Server->Port());
    return servers.empty() ? std::string()
                           : fmt::format("debug link: listening on {}: {}", link.Address(), servers);
}

std::string DebugLinkReport::SeenLine(const LevelDebugLink& link, const Core::Gameplay::Level& level) {
    std::string viewers;
    for (const LevelDebugLink::Served& served : link.Servers())
        viewers +=
            fmt::format("{}{} {}", viewers.empty() ? "" : ", ", served.Name, served.Server->ViewersSeen());
    const Nodus::Step* step = level.Step();
    // Without a step both counts are 0, and the line ends in "steps held 0 of 0".
    const std::int64_t ticks = step != nullptr ? step->Frame() : 0;
    // Each working step moves the level clock by exactly DeltaTime, which sums without rounding.
    const std::int64_t working = step != nullptr ? std::llround(step->Time() / Nodus::Step::DeltaTime) : 0;
    // A held step is a tick that left the level clock where it was: 500 ticks with a clock worth
    // 480 steps give "steps held 20 of 500".
    return fmt::format("debug link: viewers seen: {}; steps held {} of {}",
                       viewers.empty() ? "none" : viewers, ticks - working, ticks);
}

void DebugLinkReport::LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind) {
    // A level of another class fails the cast and is handled like one without a link.
    const auto* play = dynamic_cast<const Core::Gameplay::Level*>(&level);
    const LevelDebugLink* link = play != nullptr ? play->DebugLink() : nullptr;
    if (link == nullptr) return;
    if (const std::string line = ListeningLine(*link); !line.empty()) run.Out << line << "\n";
    // Servers left out of the joined line get a line of their own here, so each server is
    // accounted for.
    for (const LevelDebugLink::Served& served : link->Servers())
        if (!served.Server->Listening()) run.Out << LevelDebugLink::NotOpenedLine(served) << "\n";
}

void DebugLinkReport::PlayEnd(RunContext& run, EndOfPlay& end) {
    const LevelDebugLink* link = end.Level != nullptr ? end.Level->DebugLink() : nullptr;
    if (link != nullptr) run.Out << SeenLine(*link, *end.Level) << "\n";
}

} // namespace Assets::Scripts::DevTools
