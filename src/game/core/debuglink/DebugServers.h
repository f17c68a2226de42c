#pragma once

#include "game/core/debuglink/IDebugServer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core::Gameplay {
class LevelWorld;
}

namespace Assets::Scripts::Core::DebugLink {

// Where a server listens and how it tells its admitted and refused viewers.
struct DebugServerPlace {
    std::string Address;
    std::uint16_t Port = 0;
    std::function<void(const std::string& line)> Log;
};

// One server a play level opens while debugging: its name, its own port, and how it is made for a level's
// world, observing its owner there. The server opens when its owner's debugging goes on.
struct DebugServerEntry {
    std::string_view Name;
    std::uint16_t Port = 0;
    std::unique_ptr<IDebugServer> (*Make)(Gameplay::LevelWorld& world,
                                          const DebugServerPlace& place) = nullptr;
};

// Every server of a play level's debug link, in the order they are opened and reported; a new server is one
// entry here.
std::span<const DebugServerEntry> DebugServers();

} // namespace Assets::Scripts::Core::DebugLink
