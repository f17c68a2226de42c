#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core::DebugLink {

// How the debug servers of a play level listen; a part of the game context, read when a level wakes.
struct DebugLinkSettings {
    // The name under which Ports overrides the discovery responder's port.
    static constexpr std::string_view Discovery = "discovery";

    // Debug mode of this run, whatever the player's setting (which is left as it is): on from the runner's
    // --debug or a remote switch the player confirmed, off from a remote switch; none follows the setting.
    std::optional<bool> DebugThisRun;
    // A remote switch to on that the player has not answered yet.
    bool RemoteOnAsked = false;
    // The address the servers and the discovery responder bind to: loopback unless this names another.
    std::string Address = "127.0.0.1";
    // A server's port in place of its own, by the server's name; 0 takes any free port.
    std::map<std::string, std::uint16_t, std::less<>> Ports;
    // Frames paced on the real clock while a server listens, so a viewer watches the game at its own speed.
    bool PaceFrames = false;

    std::uint16_t PortOf(std::string_view server, std::uint16_t own) const {
        const auto found = Ports.find(server);
        return found != Ports.end() ? found->second : own;
    }
    // Whether a level debugs, given the player's setting.
    bool DebugInForce(bool playerSetting) const { return DebugThisRun.value_or(playerSetting); }
};

} // namespace Assets::Scripts::Core::DebugLink
