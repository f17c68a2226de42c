#pragma once

// Forward declarations of the debug link, so headers include little.
namespace Nodus {
class MemoryPacking;
class MemoryUnpacking;
} // namespace Nodus

namespace Nodus::Network {

class Client;
class NetClient;
class NetServer;
template <class Payload> class Packet;
class SClient;
class TcpSocket;

using PacketPacking = Packet<MemoryPacking>;
using PacketUnpacking = Packet<MemoryUnpacking>;

} // namespace Nodus::Network
