/*
 * Wraps one TCP socket: asio opens, connects and closes it, while transfers call send and recv on
 * its descriptor and repeat a call that a signal interrupted. Shutdown ends the traffic but keeps
 * the descriptor; Close gives it up. The free functions at the end shut down a bare descriptor and
 * check IPv4 text.
 */
#include "nodus/network/TcpSocket.h"

#include "nodus/base/Exceptions.h"
#include "nodus/network/Address.h"

#include <asio/ip/address_v4.hpp>

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <utility>

namespace Nodus::Network {

TcpSocket::TcpSocket(asio::io_context& context) : mSocket(context) {
    // Opened ahead of Connect, so the descriptor exists before an attempt begins; a failure to
    // open throws.
    mSocket.open(asio::ip::tcp::v4());
}

TcpSocket::TcpSocket(asio::ip::tcp::socket&& socket) : mSocket(std::move(socket)) {}

TcpSocket::~TcpSocket() {
    Close();
}

bool TcpSocket::Connect(const asio::ip::tcp::endpoint& endpoint, std::string& error) {
    asio::error_code code;
    mSocket.connect(endpoint, code);
    if (!code) return true;
    error = code.message();
    return false;
}

bool TcpSocket::SendAll(std::span<const std::uint8_t> bytes) noexcept {
    const int descriptor = mSocket.native_handle();
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // One send may take only part: with 100 of 256 bytes taken, the next starts at offset 100
        // with 156 left. MSG_NOSIGNAL makes a closed peer an error return, where SIGPIPE would by
        // default end the process.
        const ssize_t n = ::send(descriptor, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Blocks until bytes arrive. Here 0 means the peer closed and -1 an error, unlike ReceiveNow,
// where 0 means nothing has arrived yet and -1 covers both endings.
std::int64_t TcpSocket::Receive(std::span<std::uint8_t> buffer) noexcept {
    const int descriptor = mSocket.native_handle();
    for (;;) {
        const ssize_t n = ::recv(descriptor, buffer.data(), buffer.size(), 0);
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? -1 : static_cast<std::int64_t>(n);
    }
}

std::int64_t TcpSocket::ReceiveNow(std::span<std::uint8_t> buffer) noexcept {
    // A recv into no space returns 0, which the code below would take for a closed peer.
    if (buffer.empty()) return 0;
    const int descriptor = mSocket.native_handle();
    for (;;) {
        const ssize_t n = ::recv(descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n > 0) return static_cast<std::int64_t>(n);
        if (n == 0) return -1;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }
}

void TcpSocket::Shutdown() noexcept {
    if (mSocket.is_open()) ShutdownDescriptor(mSocket.native_handle());
}

void TcpSocket::Close() noexcept {
    asio::error_code ignored;
    mSocket.close(ignored);
}

std::int32_t TcpSocket::ReceiveBufferSize() noexcept {
    asio::socket_base::receive_buffer_size option;
    asio::error_code code;
    mSocket.get_option(option, code);
    // An unreadable size counts as 65536, and a reported one below 4096 is raised to 4096.
    return code ? 65536 : std::max(option.value(), 4096);
}

std::string TcpSocket::LocalAddress() const {
    asio::error_code code;
    const asio::ip::tcp::endpoint end = mSocket.local_endpoint(code);
    return code ? std::string() : end.address().to_string();
}

std::string TcpSocket::RemoteAddress() const {
    asio::error_code code;
    // The overload with an error code gives an empty text for an unconnected socket, where the
    // other would throw.
    const asio::ip::tcp::endpoint end = mSocket.remote_endpoint(code);
    return code ? std::string() : end.address().to_string();
}

std::uint16_t TcpSocket::RemotePort() const {
    asio::error_code code;
    const asio::ip::tcp::endpoint end = mSocket.remote_endpoint(code);
    return code ? 0 : end.port();
}

void ShutdownDescriptor(int descriptor) noexcept {
    ::shutdown(descriptor, SHUT_RDWR);
}

asio::ip::address_v4 ParseAddress(const std::string& address) {
    asio::error_code code;
    const asio::ip::address_v4 parsed = asio::ip::make_address_v4(address, code);
    if (code) throw ArgumentException("'" + address + "' is no IPv4 address");
    return parsed;
}

bool IsIPv4Address(const std::string& text) {
    asio::error_code code;
    asio::ip::make_address_v4(text, code);
    return !code;
}

} // namespace Nodus::Network
