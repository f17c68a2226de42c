#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <span>
#include <string>

namespace Nodus::Network {

// One TCP socket of the link, used by blocking calls on the link's own threads: the reader receives while
// the writer sends and the owner may shut it down. Those calls go to the descriptor itself, which stays
// valid until Close; Close comes only after the threads using the socket have ended.
class TcpSocket {
public:
    // A new IPv4 socket, not yet connected.
    explicit TcpSocket(asio::io_context& context);
    // A connection an acceptor made.
    explicit TcpSocket(asio::ip::tcp::socket&& socket);
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    ~TcpSocket();

    asio::ip::tcp::socket& Native() { return mSocket; }

    // Blocks until connected; false with the reason when the attempt failed.
    bool Connect(const asio::ip::tcp::endpoint& endpoint, std::string& error);
    // Sends every byte, going on after a short send; false on an error or when a send makes no progress.
    // A peer that has gone raises no signal.
    bool SendAll(std::span<const std::uint8_t> bytes) noexcept;
    // Blocks until bytes arrive: their number; 0 at the end of the stream; -1 on an error.
    std::int64_t Receive(std::span<std::uint8_t> buffer) noexcept;
    // The bytes already arrived, without waiting: their number, 0 when none has; -1 at the end of the stream
    // or on an error.
    std::int64_t ReceiveNow(std::span<std::uint8_t> buffer) noexcept;
    // Wakes a blocked connect, receive or send on the socket, which fails from then on.
    void Shutdown() noexcept;
    void Close() noexcept;

    // The system's receive buffer of the socket, at least 4096 bytes.
    std::int32_t ReceiveBufferSize() noexcept;
    // The two ends as dotted IPv4 text and port; empty and 0 when unknown.
    std::string LocalAddress() const;
    std::string RemoteAddress() const;
    std::uint16_t RemotePort() const;

private:
    asio::ip::tcp::socket mSocket;
};

// Wakes a thread blocked in accept, connect or receive on the descriptor, without closing it.
void ShutdownDescriptor(int descriptor) noexcept;

// The IPv4 address of a dotted text; throws ArgumentException naming the text when it is none.
asio::ip::address_v4 ParseAddress(const std::string& address);

} // namespace Nodus::Network
