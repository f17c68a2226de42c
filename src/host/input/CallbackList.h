#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Host {

// Handlers of one input notification. A raise walks the handlers as they stood when it started (one added or
// removed by a handler counts from the next raise) and allocates nothing. A handler that throws is reported
// to the failure sink and the others still run, so one listener cannot stop the input update.
template <typename... Args> class CallbackList {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Handler handler) {
        ++mVersion;
        const Token token = ++mNextToken;
        mEntries.push_back(std::make_unique<Entry>(Entry{token, mVersion, kAlive, std::move(handler)}));
        return token;
    }

    // False when the token is unknown or removed already.
    bool Remove(Token token) {
        for (auto& entry : mEntries) {
            if (entry->token == token && entry->removed == kAlive) {
                entry->removed = ++mVersion;
                if (mRaising == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        ++mVersion;
        for (auto& entry : mEntries)
            if (entry->removed == kAlive) entry->removed = mVersion;
        if (mRaising == 0) Compact();
    }

    template <typename Sink> void Raise(Sink&& onFailure, Args... args) {
        const std::uint64_t version = mVersion;
        const std::size_t count = mEntries.size();
        ++mRaising;
        struct Guard {
            CallbackList* self;
            ~Guard() {
                if (--self->mRaising == 0) self->Compact();
            }
        } guard{this};
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = mEntries[i].get();
            if (entry->added > version || entry->removed <= version) continue;
            try {
                entry->handler(args...);
            } catch (...) {
                onFailure(std::current_exception());
            }
        }
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& entry : mEntries)
            if (entry->removed == kAlive) ++count;
        return count;
    }

private:
    static constexpr std::uint64_t kAlive = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
        Token token;
        std::uint64_t added;
        std::uint64_t removed;
        Handler handler;
    };

    void Compact() {
        std::erase_if(mEntries, [](const std::unique_ptr<Entry>& entry) { return entry->removed != kAlive; });
    }

    std::vector<std::unique_ptr<Entry>> mEntries;
    std::uint64_t mVersion = 0;
    Token mNextToken = 0;
    int mRaising = 0;
};

} // namespace Host
