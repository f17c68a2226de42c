#include "nodus/network/debugging/DebugClient.h"
#include "nodus/network/debugging/DebugServer.h"
#include "nodus/network/debugging/DebugSettings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

// Reads arbitrary bytes as a discovery datagram, on both sides: as the game's responder takes it in either
// state, and as a tool takes an answer. The first byte asks for the service identifier to be written over
// the start, so that the fuzzer reaches datagrams of the service. Only 17 bytes starting with the identifier
// are read; the responder never switches on from the network, switches off for every status but 0 and 2,
// and asks for On only while off; the tool reads On from status 2 alone. Anything else aborts so that the
// fuzzer reports it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Nodus::Network::Debugging;
    if (size == 0) return 0;
    const DebugCommon::Datagram on = DebugCommon::MakeDatagram(DebugSettings::Id, DebugStatus::On);
    const std::span<const std::uint8_t> id(on.data(), DebugCommon::DebugOffset);
    std::vector<std::uint8_t> datagram(data + 1, data + size);
    if ((data[0] & 1) != 0) std::copy_n(id.begin(), std::min(id.size(), datagram.size()), datagram.begin());
    const bool ours = datagram.size() == DebugCommon::DatagramSize && std::equal(id.begin(), id.end(), datagram.begin());
    const int status = ours ? datagram[DebugCommon::DebugOffset] : -1;
    for (bool debug : {false, true}) {
        const DebugServer::Reply reply = DebugServer::Respond(datagram, id, debug);
        const bool keeps = status == 0 || status == 2;
        if (reply.Answered != ours || (ours && reply.Debug != (keeps && debug)) ||
            (!ours && (reply.Debug || reply.AskedOn)) || reply.AskedOn != (status == 2 && !debug)) {
            std::fprintf(stderr, "the responder took a datagram wrongly\n");
            std::abort();
        }
    }
    const std::optional<bool> answer = DebugClient::ReadAnswer(datagram, id);
    if (answer.has_value() != ours || (answer && *answer != (status == 2))) {
        std::fprintf(stderr, "the tool took an answer wrongly\n");
        std::abort();
    }
    return 0;
}
