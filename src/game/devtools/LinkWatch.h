#pragma once

#include "nodus/step/StepSettings.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace Assets::Scripts::DevTools {

// What `cogmire watch` watches: a running game's debug link.
struct WatchOptions {
    std::string Address = "127.0.0.1";
    std::uint16_t StepPort = Nodus::StepSettings::Port;
    // Seconds of watching, from the start.
    double Seconds = 5.0;
    // Holds the level once connected, and lets it run again before leaving.
    bool Hold = false;
    // Seconds a released level has to report that it runs again before the watch gives up on it.
    double ReleaseWait = 5.0;
};

// Why a text is no address of the debug link ("'x' is no IPv4 address"); empty when it is one.
std::string AddressProblem(const std::string& text);

// Why a text is no port of the debug link ("'x' is no port: it takes 1 to 65535", or 0 to 65535 when 0 may
// ask for any free one); empty when it is one.
std::string PortProblem(const std::string& text, bool anyFree);

// Why a watch time cannot be watched (not a number, negative, beyond a day); empty when it can.
std::string WatchTimeProblem(double seconds);

// Watches in real time, 60 frames a second, what the game streams: "step: connected as client <id>, work w"
// when the step driver first reports on a connection, "step: work w" on each change after it. With Hold, the
// level is held as soon as the game has reported and, when the time is up, let run again; the watch waits
// up to its ReleaseWait to see it running. The last line is "watch ended: step link work w", the flag the
// game reported last (1, a viewer's own flag, when it never reported). 0 when a game was seen (with Hold: and
// seen running again); 1 otherwise, with the reason on err.
int RunWatch(const WatchOptions& options, std::ostream& out, std::ostream& err);

} // namespace Assets::Scripts::DevTools
