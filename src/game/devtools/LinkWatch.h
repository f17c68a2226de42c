#pragma once

#include "nodus/physics/PxNetworkSettings.h"
#include "nodus/statemachine/SmNetworkSettings.h"
#include "nodus/step/StepSettings.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::DevTools {

// What `cogmire watch` watches: a running game's debug link.
struct WatchOptions {
    std::string Address = "127.0.0.1";
    std::uint16_t StepPort = Nodus::StepSettings::Port;
    std::uint16_t PhysicsPort = Nodus::Physics::PxNetworkSettings::Port;
    std::uint16_t MachinesPort = Nodus::StateMachine::SmNetworkSettings::Port;
    // Set: the machine scene is watched too, and this machine (empty: the first listed) followed.
    std::optional<std::string> Machine;
    // Seconds of watching, from the start.
    double Seconds = 5.0;
    // Holds the level once connected, and lets it run again before leaving.
    bool Hold = false;
    // Seconds a released level has to report that it runs again before the watch gives up on it.
    double ReleaseWait = 5.0;
    // Set: at the end of the watch, the picture of the physics the watch followed (PhysicsPicture).
    std::filesystem::path Picture;
};

// Why a text is no address of the debug link ("'x' is no IPv4 address"); empty when it is one.
std::string AddressProblem(const std::string& text);

// Why a text is no port of the debug link ("'x' is no port: it takes 1 to 65535", or 0 to 65535 when 0 may
// ask for any free one); empty when it is one.
std::string PortProblem(const std::string& text, bool anyFree);

// Why a watch time cannot be watched (not a number, negative, beyond a day); empty when it can.
std::string WatchTimeProblem(double seconds);

// The machine a watch asked for `asked` follows among the listed names: the one of that name, else the
// machine of the level object of that name (whose machine is named after the object, "Spawner-7"); an empty
// ask takes the first listed. None when nothing listed fits.
std::optional<std::string> MachineToWatch(const std::vector<std::string>& names, const std::string& asked);

// Watches in real time, 60 frames a second, what the game streams. The step driver: "step: connected as
// client <id>, work w" when it first reports on a connection, "step: work w" on each change after it. With
// Hold, the level is held as soon as the game has reported and, when the time is up, let run again; the
// watch waits up to its ReleaseWait to see it running. The physics scene: "physics: connected, snapshot of n
// bodies" once the snapshot of a connection is applied, then about once a second the step just applied,
// "physics: step k: n bodies (c created, d destroyed, m changed, a area casts, r ray casts)", k counting the
// steps followed since the first snapshot. The last line is "watch ended: step link work w, physics k steps,
// n bodies": the flag the game reported last (1, a viewer's own flag, when it never reported), the steps
// followed and the bodies known at the end. With Machine, the machine scene: "machines: connected: <names>"
// when the game lists its machines, "machines: created <name>" and "machines: destroyed <name>" as they come
// and go, "machine <name>: watching (id i): <layer> in <state>, ..." once the followed machine's copy came,
// "machine <name>: <layer> -> <state>" per reported change of a layer's state; the last line then ends with
// ", machines n, <name> c state changes" (the machines listed at the end, the changes seen). 0 when every
// link was seen (with Hold: the level seen running again; with Machine: the machine followed) and the
// picture asked for was written; 1 otherwise, with the reasons on err.
int RunWatch(const WatchOptions& options, std::ostream& out, std::ostream& err);

} // namespace Assets::Scripts::DevTools
