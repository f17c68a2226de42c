#include "game/core/logs/AppConsole.h"

#include <deque>
#include <mutex>
#include <utility>

namespace Assets::Scripts::Core {
namespace {

struct ConsoleState {
    std::recursive_mutex mLock;
    // A deque keeps the message a raise is delivering in place while a handler logs again.
    std::deque<AppConsole::MessageInfo> mMessages;
    Nodus::Event<const AppConsole::MessageInfo&> mOnLogMessage;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

} // namespace

void AppConsole::LogMessage(float time, std::string message, std::string stackTrace, Host::LogKind logType) {
    ConsoleState& state = State();
    std::lock_guard lock(state.mLock);
    MessageInfo& info = state.mMessages.emplace_back();
    info.Time = time;
    info.Message = std::move(message);
    info.StackTrace = std::move(stackTrace);
    info.LogType = logType;
    state.mOnLogMessage.Raise(info);
}

void AppConsole::ReadLastMessages(std::vector<MessageInfo>& outMessages, std::int32_t maxMessagesCount) {
    ConsoleState& state = State();
    std::lock_guard lock(state.mLock);
    const std::size_t count = state.mMessages.size();
    std::size_t start = 0;
    if (maxMessagesCount >= 0 && static_cast<std::size_t>(maxMessagesCount) < count)
        start = count - static_cast<std::size_t>(maxMessagesCount);
    outMessages.insert(outMessages.end(), state.mMessages.begin() + static_cast<std::ptrdiff_t>(start),
                       state.mMessages.end());
}

AppConsole::LogMessageSubscription AppConsole::SubscribeOnLogMessage(LogMessageHandler handler) {
    ConsoleState& state = State();
    std::lock_guard lock(state.mLock);
    return LogMessageSubscription(state.mOnLogMessage.Subscribe(std::move(handler)));
}

AppConsole::LogMessageSubscription&
AppConsole::LogMessageSubscription::operator=(LogMessageSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        mSubscription = std::move(other.mSubscription);
    }
    return *this;
}

void AppConsole::LogMessageSubscription::Reset() noexcept {
    std::lock_guard lock(State().mLock);
    mSubscription.Reset();
}

std::size_t AppConsole::Count() {
    ConsoleState& state = State();
    std::lock_guard lock(state.mLock);
    return state.mMessages.size();
}

void AppConsole::Reset() {
    ConsoleState& state = State();
    std::lock_guard lock(state.mLock);
    state.mMessages.clear();
    state.mOnLogMessage.Clear();
}

} // namespace Assets::Scripts::Core
