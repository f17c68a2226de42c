#pragma once

#include "host/platform/Logger.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core {

// Every message of the game's run, oldest first, for the console views (GameContext::Console). The host log may deliver from any thread,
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

    AppConsole();
    ~AppConsole();
    AppConsole(const AppConsole&) = delete;
    AppConsole& operator=(const AppConsole&) = delete;

    // Appends the message and raises OnLogMessage with it. A handler's exception goes to the caller; the
    // message stays appended.
    void LogMessage(float time, std::string message, std::string stackTrace, Host::LogKind logType);

    // Appends the newest maxMessagesCount messages to outMessages, oldest first; all of them when negative.
    void ReadLastMessages(std::vector<MessageInfo>& outMessages, std::int32_t maxMessagesCount = -1);

    // Keeps a handler on the messages; takes it off under the console's lock when destroyed or reset.
    class LogMessageSubscription {
    public:
        LogMessageSubscription() = default;
        LogMessageSubscription(LogMessageSubscription&&) noexcept = default;
        LogMessageSubscription& operator=(LogMessageSubscription&& other) noexcept;
        ~LogMessageSubscription() { Reset(); }

        void Reset() noexcept;
        explicit operator bool() const noexcept { return mSubscription.Active(); }

    private:
        friend class AppConsole;
        LogMessageSubscription(AppConsole& console, Nodus::Subscription subscription)
            : mConsole(&console), mSubscription(std::move(subscription)) {}

        AppConsole* mConsole = nullptr;
        Nodus::Subscription mSubscription;
    };

    [[nodiscard]] LogMessageSubscription SubscribeOnLogMessage(LogMessageHandler handler);

    std::size_t Count();

    // Empties the console and drops every handler.
    void Reset();

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace Assets::Scripts::Core
