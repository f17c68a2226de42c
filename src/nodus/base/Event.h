#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Nodus {

// Token returned by Event::Add; removes exactly the handler it added.
using EventToken = std::uint64_t;

// Multicast event. A raise walks the handlers as they stood when it started:
// handlers added or removed by a handler take effect from the next raise.
// Raising allocates nothing; adding may.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        ++mVersion;
        EventToken token = ++mNextToken;
        mEntries.push_back(std::make_unique<Entry>(Entry{token, mVersion, kAlive, std::move(handler)}));
        return token;
    }

    // False when the token is unknown or already removed.
    bool Remove(EventToken token) {
        for (auto& e : mEntries) {
            if (e->token == token && e->removed == kAlive) {
                e->removed = ++mVersion;
                if (mRaising == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& e : mEntries)
            if (e->removed == kAlive) e->removed = mVersion + 1;
        ++mVersion;
        if (mRaising == 0) Compact();
    }

    void Raise(Args... args) {
        const std::uint64_t version = mVersion;
        const std::size_t count = mEntries.size();
        ++mRaising;
        struct Guard {
            Event* self;
            ~Guard() {
                if (--self->mRaising == 0) self->Compact();
            }
        } guard{this};
        for (std::size_t i = 0; i < count; ++i) {
            // Entries are heap nodes and are only erased after the outermost
            // raise, so a handler may add or remove freely while it runs.
            Entry* e = mEntries[i].get();
            if (e->added <= version && e->removed > version) e->handler(args...);
        }
    }

    void operator()(Args... args) { Raise(args...); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : mEntries)
            if (e->removed == kAlive) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    static constexpr std::uint64_t kAlive = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
        EventToken token;
        std::uint64_t added;
        std::uint64_t removed;
        Handler handler;
    };

    void Compact() {
        std::erase_if(mEntries, [](const std::unique_ptr<Entry>& e) { return e->removed != kAlive; });
    }

    std::vector<std::unique_ptr<Entry>> mEntries;
    std::uint64_t mVersion = 0;
    EventToken mNextToken = 0;
    int mRaising = 0;
};

} // namespace Nodus
