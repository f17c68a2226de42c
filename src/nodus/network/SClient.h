#pragma once

#include "nodus/network/Client.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Nodus::Network {

// A connection a server accepted: its title block while it arrives, then a Client like any other. Its status
// starts at Authorization and takes every new value but after Close, which is final; it raises nothing.
class SClient final : public Client {
public:
    SClient(std::unique_ptr<TcpSocket> socket, std::int16_t id, EventStatus onStatus, EventReceive onReceive,
            EventCome onCome);
    ~SClient() override;

    void SetStatus(StatusClient value) override;

    // Takes the title bytes that have arrived, without waiting, up to the whole block; false once the
    // connection failed or the peer closed it.
    bool ReceiveTitle();
    bool TitleComplete() const { return mTitleReceived == mTitle.size(); }
    const std::array<std::uint8_t, NetConstants::SizeTile>& Title() const { return mTitle; }

    // After the title: the connection's name, the server's port and the addresses of the socket's two ends.
    void SetIdentity(std::string name, std::uint16_t port);
    // Writes the title answer with the connection's id straight to the socket; false when it failed.
    bool WriteTitleAnswer();

    // The peer's address and port, as "ip:port".
    std::string Peer() const;

    // The server's clock when it first saw the connection pending; NaN until then.
    double PendingSince = std::numeric_limits<double>::quiet_NaN();

private:
    std::array<std::uint8_t, NetConstants::SizeTile> mTitle{};
    std::size_t mTitleReceived = 0;
};

} // namespace Nodus::Network
