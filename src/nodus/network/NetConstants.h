#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace Nodus::Network {

// The wire constants of the debug link and the limits it keeps against its peers.
struct NetConstants {
    // Command byte and int32 payload length before every frame.
    static constexpr std::int32_t SizePacketHead = 5;
    // The title block a connecting side sends first, unframed.
    static constexpr std::int32_t SizeTile = 256;

    static constexpr std::uint8_t CommandPing = 0;
    static constexpr std::uint8_t CommandPingAnswer = 1;
    static constexpr std::uint8_t CommandTitle = 2;
    static constexpr std::uint8_t CommandTitleAnswer = 3;
    static constexpr std::uint8_t CommandData = 4;

    // A Ping carries the sender's clock as a double.
    static constexpr std::int32_t SizePing = 8;
    // The title answer: its frame head, then the connection id as an int16.
    static constexpr std::int32_t SizeTitleAnswer = SizePacketHead + 2;

    // The longest payload a peer may announce; a longer or negative one closes the connection before
    // anything is allocated for it.
    static constexpr std::int32_t MaxPacketSize = 16 * 1024 * 1024;
    // Seconds of the server's clock a connection has to complete its title.
    static constexpr double HandshakeTimeout = 10.0;
    // Connections a server keeps waiting for their title, and connections it serves at once.
    static constexpr std::size_t MaxPending = 16;
    static constexpr std::size_t MaxClients = 16;
    // How long a connecting side waits after a failed attempt before it tries again on a new socket.
    static constexpr std::chrono::milliseconds ConnectRetry{250};
};

// The course of one connection (int32 values on the wire of the status callbacks' owners).
enum class StatusClient : std::int32_t {
    Start = 0,
    Connect = 1,
    Authorization = 2,
    Work = 3,
    Close = 4,
    Destroy = 5,
};

} // namespace Nodus::Network
