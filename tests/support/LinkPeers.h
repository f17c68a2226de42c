#pragma once

// Peers of the debug link written by hand on plain loopback sockets, and the bytes they speak, laid out from
// the wire format itself, so that tests do not read the link's own writers. Every wait is bounded.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace LinkTests {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

inline void PutInt(Bytes& bytes, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void PutDouble(Bytes& bytes, double value) {
    std::uint64_t v = 0;
    std::memcpy(&v, &value, sizeof v);
    for (int shift = 0; shift < 64; shift += 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A frame: the command byte, the int32 length, the payload.
inline Bytes Frame(std::uint8_t command, const Bytes& payload) {
    Bytes frame{command};
    PutInt(frame, static_cast<std::int32_t>(payload.size()));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// A frame head announcing any length, for lengths a peer must not be believed.
inline Bytes Head(std::uint8_t command, std::int32_t length) {
    Bytes head{command};
    PutInt(head, length);
    return head;
}

// The UTF-16 little-endian code units of an ASCII text, as service identifiers and names travel.
inline Bytes Utf16(std::string_view text) {
    Bytes bytes;
    for (char c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    return bytes;
}

// The 256-byte title block: identifier length and bytes, the name's unit count (as given, so tests may lie
// about it) and units, zeros up to 256.
inline Bytes Title(const Bytes& id, std::string_view name, std::optional<std::int32_t> count = std::nullopt) {
    Bytes block;
    block.reserve(256);
    PutInt(block, static_cast<std::int32_t>(id.size()));
    block.insert(block.end(), id.begin(), id.end());
    PutInt(block, count.value_or(static_cast<std::int32_t>(name.size())));
    const Bytes units = Utf16(name);
    block.insert(block.end(), units.begin(), units.end());
    block.resize(256, 0);
    return block;
}

inline int Remaining(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Runs step() until done() holds or the time is out; whether it held.
template <class Done, class Step>
bool Eventually(Done&& done, Step&& step, std::chrono::milliseconds within = 5000ms) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
template <class Done> bool Eventually(Done&& done, std::chrono::milliseconds within = 5000ms) {
    return Eventually(
        std::forward<Done>(done), [] {}, within);
}

// One end of a loopback TCP connection.
class RawPeer {
public:
    explicit RawPeer(int descriptor) : mFd(descriptor) {}
    RawPeer(RawPeer&& other) noexcept : mFd(std::exchange(other.mFd, -1)) {}
    RawPeer& operator=(RawPeer&& other) noexcept {
        if (this != &other) {
            Close();
            mFd = std::exchange(other.mFd, -1);
        }
        return *this;
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer() { Close(); }

    // Connected to 127.0.0.1 at the port, or none.
    static std::optional<RawPeer> Connect(std::uint16_t port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return std::nullopt;
        }
        return RawPeer(fd);
    }

    bool Send(std::span<const std::uint8_t> bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(mFd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // What arrives until count bytes are in, the peer closes or the time is out.
    Bytes Receive(std::size_t count, std::chrono::milliseconds within = 5000ms) {
        Bytes bytes;
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (bytes.size() < count) {
            pollfd wait{mFd, POLLIN, 0};
            if (::poll(&wait, 1, Remaining(deadline)) <= 0) break;
            std::uint8_t chunk[4096];
            const ssize_t n = ::recv(mFd, chunk, std::min(sizeof chunk, count - bytes.size()), 0);
            if (n <= 0) {
                mEnded = true;
                break;
            }
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        return bytes;
    }

    // Whether the other end closed within the time; bytes arriving meanwhile are dropped.
    bool Ended(std::chrono::milliseconds within = 5000ms) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (!mEnded) {
            pollfd wait{mFd, POLLIN, 0};
            if (::poll(&wait, 1, Remaining(deadline)) <= 0) return false;
            std::uint8_t chunk[4096];
            if (::recv(mFd, chunk, sizeof chunk, 0) <= 0) mEnded = true;
        }
        return true;
    }

    // Nothing at all arrives within the time.
    bool Quiet(std::chrono::milliseconds within) {
        pollfd wait{mFd, POLLIN, 0};
        return ::poll(&wait, 1, static_cast<int>(within.count())) == 0;
    }

    std::uint16_t LocalPort() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ::getsockname(mFd, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    void Close() {
        if (mFd >= 0) ::close(mFd);
        mFd = -1;
    }
    // Hands the descriptor over to the caller, who closes it.
    int Release() { return std::exchange(mFd, -1); }

private:
    int mFd = -1;
    bool mEnded = false;
};

// A listening loopback socket on a free port.
class RawListener {
public:
    explicit RawListener(int backlog = 16) {
        mFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = 0;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(mFd, backlog);
        socklen_t size = sizeof address;
        ::getsockname(mFd, reinterpret_cast<sockaddr*>(&address), &size);
        mPort = ntohs(address.sin_port);
    }
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;
    ~RawListener() { ::close(mFd); }

    std::uint16_t Port() const { return mPort; }

    std::optional<RawPeer> Accept(std::chrono::milliseconds within = 5000ms) {
        pollfd wait{mFd, POLLIN, 0};
        if (::poll(&wait, 1, static_cast<int>(within.count())) <= 0) return std::nullopt;
        const int fd = ::accept(mFd, nullptr, nullptr);
        if (fd < 0) return std::nullopt;
        return RawPeer(fd);
    }

private:
    int mFd = -1;
    std::uint16_t mPort = 0;
};

// A UDP socket of its own on a loopback address, as a discovery peer written by hand.
class RawUdp {
public:
    // Bound to the address at the port (0: a free one); Bound() tells whether that worked.
    explicit RawUdp(std::uint16_t port = 0, const char* address = "127.0.0.1") {
        mFd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(port);
        ::inet_pton(AF_INET, address, &at.sin_addr);
        mBound = ::bind(mFd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
        socklen_t size = sizeof at;
        ::getsockname(mFd, reinterpret_cast<sockaddr*>(&at), &size);
        mPort = ntohs(at.sin_port);
    }
    RawUdp(const RawUdp&) = delete;
    RawUdp& operator=(const RawUdp&) = delete;
    ~RawUdp() { ::close(mFd); }

    bool Bound() const { return mBound; }
    std::uint16_t Port() const { return mPort; }

    bool SendTo(std::uint16_t port, std::span<const std::uint8_t> bytes, const char* address = "127.0.0.1") {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        ::inet_pton(AF_INET, address, &to.sin_addr);
        return ::sendto(mFd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
               static_cast<ssize_t>(bytes.size());
    }

    // The next datagram within the time, whole; none when nothing came.
    std::optional<Bytes> Receive(std::chrono::milliseconds within = 5000ms) {
        pollfd wait{mFd, POLLIN, 0};
        if (::poll(&wait, 1, static_cast<int>(within.count())) <= 0) return std::nullopt;
        Bytes bytes(65536);
        const ssize_t n = ::recv(mFd, bytes.data(), bytes.size(), 0);
        if (n < 0) return std::nullopt;
        bytes.resize(static_cast<std::size_t>(n));
        return bytes;
    }

private:
    int mFd = -1;
    bool mBound = false;
    std::uint16_t mPort = 0;
};

// A port nothing listens on now: bound once by the system's choice, then let go.
inline std::uint16_t FreePort() {
    RawListener probe;
    return probe.Port();
}

} // namespace LinkTests
