#pragma once

#include "nodus/base/Event.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/network/NetClient.h"
#include "nodus/step/StepSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Nodus {

// A viewer of a step driver's debug server: sees whether the level clock runs, holds it, lets it run again
// and steps a held level by one step. It holds one connection, made anew with a fresh name whenever the last
// one is lost, until it is disposed. The game itself never makes one.
class StepViewer {
public:
    explicit StepViewer(std::string address, std::uint16_t port = StepSettings::Port);
    StepViewer(const StepViewer&) = delete;
    StepViewer& operator=(const StepViewer&) = delete;
    ~StepViewer();

    // Once per frame of the viewer's loop.
    void Update();

    // The flag the game reported last; true until it reports.
    bool Work() const { return mWork; }
    // A different value is kept and sent with a count of 0 (let run, or hold); the same sends nothing.
    void SetWork(bool value);
    // Holds the level after one more working step; Work changes only when the game reports it.
    void Step();

    // Raised with "Work" each time the game reports its flag.
    Event<std::string_view> PropertyChanged;

    // Once only: no connection is made after it.
    void Dispose();
    // The connection; none once disposed.
    Network::NetClient* Connection() const { return mClient.get(); }

    // A fresh connection name: a new GUID as 36 lowercase characters with hyphens.
    static std::string NewName();

private:
    void Connect(const std::string& address, std::uint16_t port);
    void OnStatus(Network::Client& client, bool work);
    void OnReceive(MemoryUnpacking& message);
    void SendCommand(bool work, std::int32_t count);

    bool mDisposed = false;
    bool mWork = true;
    // Outlives the connections: their writers release the messages into it.
    StoragePool<MemoryPacking> mMemoryPacking;
    std::unique_ptr<Network::NetClient> mClient;
    // A connection lost during its own Update, kept until that Update has returned.
    std::unique_ptr<Network::NetClient> mLost;
};

} // namespace Nodus
