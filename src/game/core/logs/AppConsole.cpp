/*
 * Stores log messages in arrival order and passes each one to the subscribed handlers while the
 * console's lock is held. Readers get copies of the newest messages, and a subscription takes the
 * same lock when it removes its handler.
 */
#include "game/core/logs/AppConsole.h"

#include "nodus/base/Event.h"

#include <deque>
#include <mutex>
#include <utility>

namespace Assets::Scripts::Core {
struct AppConsole::State {
    // Recursive because a handler called from LogMessage may log, read or unsubscribe on the same
    // thread, which would deadlock on a plain mutex.
    std::recursive_mutex mLock;
    // A deque keeps the message a raise is delivering in place while a handler logs again.
    std::deque<AppConsole::MessageInfo> mMessages;
    Nodus::Event<const AppConsole::MessageInfo&> mOnLogMessage;
};

AppConsole::AppConsole() : mState(std::make_unique<State>()) {}

// Defined here, where State is complete, as the unique_ptr needs that to delete it.
AppConsole::~AppConsole() = default;

void AppConsole::LogMessage(float time, std::string message, std::string stackTrace, Host::LogKind logType) {
    State& state = *mState;
    std::lock_guard lock(state.mLock);
    MessageInfo& info = state.mMessages.emplace_back();
    info.Time = time;
    info.Message = std::move(message);
    info.StackTrace = std::move(stackTrace);
    info.LogType = logType;
    state.mOnLogMessage.Raise(info);
}

void AppConsole::ReadLastMessages(std::vector<MessageInfo>& outMessages, std::int32_t maxMessagesCount) {
    State& state = *mState;
    std::lock_guard lock(state.mLock);
    const std::size_t count = state.mMessages.size();
    std::size_t start = 0;
    // With 10 messages stored, a maximum of 3 gives start 7, and 0 gives start 10, which appends
    // nothing. A negative maximum, or one of at least 10, leaves start at 0.
    if (maxMessagesCount >= 0 && static_cast<std::size_t>(maxMessagesCount) < count)
        start = count - static_cast<std::size_t>(maxMessagesCount);
    outMessages.insert(outMessages.end(), state.mMessages.begin() + static_cast<std::ptrdiff_t>(start),
                       state.mMessages.end());
}

AppConsole::LogMessageSubscription AppConsole::SubscribeOnLogMessage(LogMessageHandler handler) {
    State& state = *mState;
    std::lock_guard lock(state.mLock);
    return LogMessageSubscription(*this, state.mOnLogMessage.Subscribe(std::move(handler)));
}

AppConsole::LogMessageSubscription&
AppConsole::LogMessageSubscription::operator=(LogMessageSubscription&& other) noexcept {
    if (this != &other) {
        // Must come before mConsole is replaced: Reset locks the console that the old subscription
        // belongs to.
        Reset();
        mConsole = other.mConsole;
        mSubscription = std::move(other.mSubscription);
    }
    return *this;
}

void AppConsole::LogMessageSubscription::Reset() noexcept {
    // A console already gone has emptied its subscriptions with its event.
    if (mConsole == nullptr || !mSubscription.Active()) return;
    std::lock_guard lock(mConsole->mState->mLock);
    mSubscription.Reset();
}

std::size_t AppConsole::Count() {
    State& state = *mState;
    std::lock_guard lock(state.mLock);
    return state.mMessages.size();
}

void AppConsole::Reset() {
    State& state = *mState;
    std::lock_guard lock(state.mLock);
    state.mMessages.clear();
    state.mOnLogMessage.Clear();
}

} // namespace Assets::Scripts::Core
