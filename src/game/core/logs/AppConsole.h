#pragma once

#include "host/platform/Logger.h"
#include "nodus/base/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Assets::Scripts::Core {

// Every message of the run, oldest first, for the console views. The host log may deliver from any thread,
// so every access holds one re-entrant lock: a handler of OnLogMessage runs under it and may read the
// console again.
class AppConsole {
public:
    class MessageInfo {
    public:
        // Seconds since the application started, when the message arrived.
        float Time = 0.0f;
        std::string Message;
        std::string StackTrace;
        Host::LogKind LogType = Host::LogKind::Log;
    };

    using LogMessageHandler = std::function<void(const MessageInfo&)>;

    AppConsole() = delete;

    // Appends the message and raises OnLogMessage with it. A handler's exception goes to the caller; the
    // message stays appended.
    static void LogMessage(float time, std::string message, std::string stackTrace, Host::LogKind logType);

    // Appends the newest maxMessagesCount messages to outMessages, oldest first; all of them when negative.
    static void ReadLastMessages(std::vector<MessageInfo>& outMessages, std::int32_t maxMessagesCount = -1);

    static Nodus::EventToken AddOnLogMessage(LogMessageHandler handler);
    static bool RemoveOnLogMessage(Nodus::EventToken token);

    static std::size_t Count();

    // Empties the console and drops every handler.
    static void Reset();
};

} // namespace Assets::Scripts::Core
