#pragma once

#include "nodus/base/Subscription.h"

#include <functional>
#include <memory>
#include <utility>

namespace Nodus {

// Multicast event. A raise walks the handlers as they stood when it started:
// handlers added or removed by a handler take effect from the next raise.
// Raising allocates nothing; subscribing may.
template <typename... Args> class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;

    // The handler stays until its subscription is destroyed or reset.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        return Attach(Push(std::make_unique<Entry>(std::move(handler))));
    }

    // For a handler that lives as long as the event itself.
    void Add(Handler handler) { Push(std::make_unique<Entry>(std::move(handler))); }

    void Raise(Args... args) {
        const RaiseScope raise(*this);
        for (std::size_t i = 0; i < raise.Count(); ++i)
            if (Slot* slot = raise.At(i)) static_cast<Entry*>(slot)->handler(args...);
    }

    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry final : Slot {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        Handler handler;
    };
};

} // namespace Nodus
