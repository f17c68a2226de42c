#pragma once

#include "host/core/Fwd.h"

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace Host {

// The numbers are the kinds' codes as the game stores and shows them.
enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// Receives every entry of the host log: the message, a stack text (for exceptions: the exception's type and
// the object it came from) and the kind. It is called on the thread that logs.
using LogHandler =
    std::function<void(const std::string& message, const std::string& stackText, LogKind kind)>;

// The host log. Safe to use from any thread; the handler runs under the log's lock, and may log again.
class Logger {
public:
    Logger() = default;

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void Log(std::string_view message);
    void LogWarning(std::string_view message);
    void LogError(std::string_view message);
    void LogException(std::exception_ptr error, const Object* context = nullptr);

    // Replaces the handler; an empty one brings back the default, which prints to stderr.
    void SetHandler(LogHandler handler);

    static void PrintToStderr(const std::string& message, const std::string& stackText, LogKind kind);
    static std::string_view KindName(LogKind kind);

private:
    void Write(LogKind kind, std::string message, std::string stackText);

    std::recursive_mutex mMutex;
    LogHandler mHandler;
};

// The current engine's log, or stderr when no engine exists.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(std::exception_ptr error, const Object* context = nullptr);

} // namespace Host
