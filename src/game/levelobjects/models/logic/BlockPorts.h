#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Subscription.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// What every logic block does with its ports: raise an output (queued in the level, delivered at the end of
// the step, or later in the delivery pass under way), fire one at once, pick a numbered port, list the ports
// in use, cancel, and hold a code handler on an in-port.
namespace Assets::Scripts::LevelObjects::Models::Logic {

using Common::PortArgument;

// Numbered port lists hold at most this many ports.
inline constexpr std::int32_t MaxPorts = 8;

// Queues a signal of the out-port; NullReferenceException for a port the template left out.
void Raise(Common::OutPort* port, PortArgument argument = {});
// Delivers to the out-port's listeners inside the current handler; no low call follows.
void Fire(Common::OutPort* port, const PortArgument& argument = {});
// The cancel steps: the level drops every signal of the block's own ports that it still holds (undelivered
// ones are not delivered, delivered ones get no low call), then CancelOut fires at once.
void Cancel(Common::Model& block, Common::OutPort* cancelOut);

// The level step under way (Step.Frame): every signal of one delivery pass sees the same value.
std::int32_t CurrentStep(const Common::Model& block);

// The numbered port at the index: IndexOutOfRangeException beyond the list, NullReferenceException for an
// empty entry.
template <class P> P* PortAt(const std::vector<P*>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) throw Nodus::IndexOutOfRangeException();
    if (list[static_cast<std::size_t>(index)] == nullptr) throw Nodus::NullReferenceException();
    return list[static_cast<std::size_t>(index)];
}

// Appends the first count ports of a numbered list, the ports in use; a list shorter than its quantity fails
// as PortAt does.
template <class P> void AppendInUse(std::vector<P*>& ports, const std::vector<P*>& list, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) ports.push_back(PortAt(list, i));
}

// A lowered quantity unwires the numbered in-ports it no longer uses: those from index from to to - 1.
void ClearLabels(const std::vector<Common::InPort*>& list, std::int32_t from, std::int32_t to);

// Calls f with std::integral_constant<std::int32_t, i> for i from 0 to MaxPorts - 1, so a class table can
// declare a handler template per index: "OnHighIn" + i + "Port".
template <class F> void ForEachPortIndex(F&& f) {
    [&]<std::int32_t... I>(std::integer_sequence<std::int32_t, I...>) {
        (f(std::integral_constant<std::int32_t, I>{}), ...);
    }(std::make_integer_sequence<std::int32_t, MaxPorts>{});
}

inline std::string IndexedName(std::string_view prefix, std::int32_t index, std::string_view suffix) {
    return std::string(prefix) + std::to_string(index) + std::string(suffix);
}

// A code handler subscribed to an in-port's argument callback; while it is there the port's High event is
// not raised. Subscribe when the block is enabled, Unsubscribe when it is disabled.
class CodeHandler {
public:
    using Handler = std::function<void(const PortArgument&)>;

    CodeHandler() = default;
    CodeHandler(const CodeHandler&) = delete;
    CodeHandler& operator=(const CodeHandler&) = delete;

    // NullReferenceException for a port the template left out.
    void Subscribe(Common::InPort* port, Handler handler);
    // Nothing when not subscribed.
    void Unsubscribe();

private:
    Nodus::Subscription mHighLabel;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
