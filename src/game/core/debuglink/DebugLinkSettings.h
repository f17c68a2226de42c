#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core::DebugLink {

// How the debug servers of a play level listen; a part of the game context, read when a level wakes.
struct DebugLinkSettings {
    // Debug mode on for this run, whatever the player's setting (which is left as it is).
    bool DebugThisRun = false;
    // The address the servers bind to: loopback unless this names another.
    std::string Address = "127.0.0.1";
    // A server's port in place of its own, by the server's name; 0 takes any free port.
    std::map<std::string, std::uint16_t, std::less<>> Ports;
    // Frames paced on the real clock while a server listens, so a viewer watches the game at its own speed.
    bool PaceFrames = false;

    std::uint16_t PortOf(std::string_view server, std::uint16_t own) const {
        const auto found = Ports.find(server);
        return found != Ports.end() ? found->second : own;
    }
};

} // namespace Assets::Scripts::Core::DebugLink
