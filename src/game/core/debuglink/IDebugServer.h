#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::Core::DebugLink {

// What a level's debug link and the run's report see of one of its servers.
class IDebugServer {
public:
    virtual ~IDebugServer() = default;

    virtual bool Listening() const = 0;
    // Why it did not open when debugging went on; empty when it opened.
    virtual const std::string& Problem() const = 0;
    // The port it listens on, else the one it was given.
    virtual std::uint16_t Port() const = 0;
    // Viewers that completed their handshake with it.
    virtual std::int32_t ViewersSeen() const = 0;
};

} // namespace Assets::Scripts::Core::DebugLink
