#pragma once

#include "host/core/Fwd.h"
#include "host/platform/Logger.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace Assets::Scripts::Core {

class AppConsole;

class Log;

// Takes over the host log for the application: each message is stamped with the seconds since start,
// appended to AppConsole and written to the optional log file, which the host's quitting event closes.
// Messages may come from any thread.
class LogCollector {
public:
    // Makes the log file (opened only when logToFile is true), then attaches to the host's log and its
    // quitting event.
    LogCollector(Host::Engine& engine, bool logToFile);
    LogCollector(const LogCollector&) = delete;
    LogCollector& operator=(const LogCollector&) = delete;
    // Gives the host log back its default handler.
    ~LogCollector();

    void OnHostLog(const std::string& message, const std::string& stackTrace, Host::LogKind kind);
    // Closes the log file and lets it go; later messages reach the console only.
    void ApplicationOnQuitting();

    bool HasLog() const;
    bool IsLogFileOpen() const;

private:
    Host::Engine& mEngine;
    // The game's console, taken on the main thread: the host log may deliver from a worker.
    AppConsole& mConsole;
    // Guards mLog against the quitting event while another thread writes.
    mutable std::mutex mLogLock;
    std::unique_ptr<Log> mLog;
    std::uint64_t mQuittingToken = 0;
};

} // namespace Assets::Scripts::Core
