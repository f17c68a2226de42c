#pragma once

#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts {
struct PortMember;
}

namespace Assets::Scripts::LevelObjects::Models::Common {

// An editor-set event: an ordered list of bindings, each a target component and the name of one of the port
// handlers its class table declares. Invoking it calls every binding in order; a binding whose target is gone
// is skipped. PortEvent binds handlers without argument; LabelEvent also those taking the signal's argument.
class PortEvent {
public:
    struct Binding {
        Host::Ref<Host::SceneComponent> Target;
        std::string Method;
        const PortMember* Handler = nullptr;
    };

    PortEvent() = default;

    // ArgumentException when the target's class offers no handler of that name that this event can call.
    void AddBinding(Host::SceneComponent& target, std::string method);
    // Removes the first binding of that target and name.
    bool RemoveBinding(const Host::SceneComponent& target, std::string_view method);
    const std::vector<Binding>& Bindings() const { return mBindings; }
    bool Empty() const { return mBindings.empty(); }

    void Invoke() const { InvokeWith(PortArgument{}); }

protected:
    explicit PortEvent(bool argumentHandlers) : mArgumentHandlers(argumentHandlers) {}
    void InvokeWith(const PortArgument& argument) const;

private:
    std::vector<Binding> mBindings;
    bool mArgumentHandlers = false;
};

class LabelEvent : public PortEvent {
public:
    LabelEvent() : PortEvent(true) {}

    void Invoke(const PortArgument& argument) const { InvokeWith(argument); }
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
