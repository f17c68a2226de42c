/*
 * Opens and binds an IPv4 datagram socket through asio, then sends and receives by direct system
 * calls on its descriptor. The asio context is never run, so no handler is involved. Receive waits
 * in poll and then reads without blocking, which lets it tell a datagram, nothing and a failure
 * apart. Shutdown only wakes that wait; closing is left to the destructor.
 */
#include "nodus/network/UdpSocket.h"

#include "nodus/base/Exceptions.h"
#include "nodus/network/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace Nodus::Network {

UdpSocket::UdpSocket(const std::string& address, std::uint16_t port, bool broadcast) : mSocket(mContext) {
    const asio::ip::udp::endpoint end(ParseAddress(address), port);
    asio::error_code code;
    mSocket.open(asio::ip::udp::v4(), code);
    // Each step runs only when the ones before it succeeded, so the code still holds the first
    // failure when it is turned into the exception.
    if (!code && broadcast) mSocket.set_option(asio::socket_base::broadcast(true), code);
    if (!code) mSocket.bind(end, code);
    if (code)
        throw IOException("cannot bind UDP " + address + ":" + std::to_string(port) + ": " + code.message());
}

UdpSocket::~UdpSocket() {
    asio::error_code ignored;
    mSocket.close(ignored);
}

std::uint16_t UdpSocket::LocalPort() const {
    asio::error_code code;
    const asio::ip::udp::endpoint end = mSocket.local_endpoint(code);
    return code ? 0 : end.port();
}

bool UdpSocket::SendTo(std::span<const std::uint8_t> bytes, const std::string& address,
                       std::uint16_t port) noexcept {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) return false;
    // With a full send buffer the call returns -1 instead of waiting, and the comparison below
    // makes that false.
    const ssize_t sent = ::sendto(mSocket.native_handle(), bytes.data(), bytes.size(), MSG_DONTWAIT,
                                  reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return sent == static_cast<ssize_t>(bytes.size());
}

UdpSocket::Received UdpSocket::Receive(std::span<std::uint8_t> buffer, int waitMilliseconds) {
    Received received;
    const int descriptor = mSocket.native_handle();
    pollfd wait{descriptor, POLLIN, 0};
    const int ready = ::poll(&wait, 1, waitMilliseconds);
    // A timeout and a wait cut short by a signal both count as nothing, so a caller's loop simply
    // comes round again.
    if (ready == 0 || (ready < 0 && errno == EINTR)) return received;
    if (ready < 0) {
        received.What = Received::Kind::Failed;
        return received;
    }
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    // MSG_TRUNC: the datagram's own length, so one longer than the buffer is told apart.
    const ssize_t n = ::recvfrom(descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC,
                                 reinterpret_cast<sockaddr*>(&from), &fromSize);
    // Poll can report a socket ready and the read still find nothing; that is no failure either.
    if (n < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) received.What = Received::Kind::Failed;
        return received;
    }
    // A shut-down socket reads as an empty datagram from nobody.
    if (n == 0 && fromSize == 0) return received;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
    received.What = Received::Kind::Datagram;
    // This may exceed the buffer: 40 bytes sent into an 18-byte buffer give 40 here, so a caller
    // must clamp it before using it as a range.
    received.Length = static_cast<std::size_t>(n);
    received.From = text;
    return received;
}

void UdpSocket::Shutdown() noexcept {
    if (mSocket.is_open()) ShutdownDescriptor(mSocket.native_handle());
}

} // namespace Nodus::Network
