#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Nodus::Network {

// One IPv4 UDP socket of the link: a thread of its own waits on it for datagrams while the owner sends from
// another. The descriptor stays valid until the socket goes, which comes only after that thread has ended.
class UdpSocket {
public:
    // What a wait for one datagram gave.
    struct Received {
        enum class Kind { Datagram, Nothing, Failed };
        Kind What = Kind::Nothing;
        // The datagram's whole length, even where it was longer than the buffer.
        std::size_t Length = 0;
        // The sender, as dotted text.
        std::string From;
    };

    // Bound to the address and port (0: a free one); broadcast lets it send to a broadcast address. Fails
    // with IOException when it cannot be bound, with ArgumentException when the address is no IPv4 address.
    UdpSocket(const std::string& address, std::uint16_t port, bool broadcast = false);
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    std::uint16_t LocalPort() const;
    // Sends one datagram without waiting; false when the system refused it.
    bool SendTo(std::span<const std::uint8_t> bytes, const std::string& address, std::uint16_t port) noexcept;
    // Waits up to the milliseconds for one datagram, of which the buffer takes what fits.
    Received Receive(std::span<std::uint8_t> buffer, int waitMilliseconds);
    // Wakes a thread waiting on the socket; what it waits for next comes at once as nothing.
    void Shutdown() noexcept;

private:
    asio::io_context mContext;
    asio::ip::udp::socket mSocket;
};

} // namespace Nodus::Network
