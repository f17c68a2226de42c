/*
 * Holds the server's end of a connection while its title arrives and turns it into a named client.
 * The server calls ReceiveTitle until the block is whole, then SetIdentity, and WriteTitleAnswer
 * if it admits the client.
 */
#include "nodus/network/SClient.h"

#include "nodus/network/TcpSocket.h"
#include "nodus/network/TitleBlock.h"

#include <span>
#include <string>
#include <utility>

namespace Nodus::Network {

SClient::SClient(std::unique_ptr<TcpSocket> socket, std::int16_t id, EventStatus onStatus,
                 EventReceive onReceive, EventCome onCome)
    : Client(std::move(onStatus), std::move(onReceive), std::move(onCome)) {
    SetSocket(std::move(socket));
    mId = id;
    StoreStatus(StatusClient::Authorization);
}

SClient::~SClient() {
    CloseConnection();
}

void SClient::SetStatus(StatusClient value) {
    const std::lock_guard lock(StatusLock());
    // Checked under the status lock, so a later Work or Destroy cannot undo a Close set by another
    // thread.
    if (Status() == StatusClient::Close) return;
    StoreStatus(value);
}

void SClient::SetIdentity(std::string name, std::uint16_t port) {
    mName = std::move(name);
    mPort = port;
    if (TcpSocket* socket = Socket()) {
        mRemoteIp = socket->RemoteAddress();
        mLocalIp = socket->LocalAddress();
    }
}

bool SClient::WriteTitleAnswer() {
    return Socket() != nullptr && Socket()->SendAll(TitleBlock::Answer(mId));
}

std::string SClient::Peer() const {
    if (Socket() == nullptr) return "?";
    return Socket()->RemoteAddress() + ":" + std::to_string(Socket()->RemotePort());
}

bool SClient::ReceiveTitle() {
    if (Socket() == nullptr) return false;
    // Goes on where the last call stopped: with 100 of 256 bytes in, the next read takes at most
    // 156, so bytes after the title stay in the socket.
    while (!TitleComplete()) {
        const std::int64_t received =
            Socket()->ReceiveNow(std::span<std::uint8_t>(mTitle).subspan(mTitleReceived));
        if (received < 0) return false;
        if (received == 0) return true;
        mTitleReceived += static_cast<std::size_t>(received);
    }
    return true;
}

} // namespace Nodus::Network
