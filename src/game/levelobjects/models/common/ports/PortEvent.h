#pragma once

#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "game/levelobjects/models/common/ports/PortHandlerRegistry.h"
#include "host/content/FieldTraits.h"
#include "host/core/Ref.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Common {

// An editor-set event: an ordered list of bindings, each a target component and the name of one of its port
// handlers (PortHandlerRegistry). Invoking it calls every binding in order; a binding whose target is gone is
// skipped. PortEvent binds handlers without argument; LabelEvent also those taking the signal's argument.
class PortEvent {
public:
    struct Binding {
        Host::Ref<Host::SceneComponent> Target;
        std::string Method;
        const PortHandlerRegistry::Entry* Handler = nullptr;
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

namespace Host {

// [{"target": <component reference>, "method": "<handler name>"}, ...]
template <class E>
requires std::is_base_of_v<Assets::Scripts::LevelObjects::Models::Common::PortEvent, E>
struct FieldTraits<E> {
    static std::string TypeName() {
        return std::is_same_v<E, Assets::Scripts::LevelObjects::Models::Common::PortEvent> ? "PortEvent"
                                                                                           : "LabelEvent";
    }
    static nlohmann::json ToJson(const E& event, References& r) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& binding : event.Bindings())
            out.push_back({{"target", FieldTraits<SceneComponent*>::ToJson(binding.Target.get(), r)},
                           {"method", binding.Method}});
        return out;
    }
    static E FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_array()) throw std::invalid_argument("expected a list of bindings");
        E event;
        for (const auto& entry : j) {
            if (!entry.is_object() || !entry.contains("target") || !entry.contains("method"))
                throw std::invalid_argument("a binding is {\"target\": ..., \"method\": ...}");
            SceneComponent* target = FieldTraits<SceneComponent*>::FromJson(entry["target"], r);
            if (target == nullptr) throw std::invalid_argument("a binding needs a target");
            const std::string method = FieldTraits<std::string>::FromJson(entry["method"], r);
            try {
                event.AddBinding(*target, method);
            } catch (const std::exception& e) {
                throw std::invalid_argument(e.what());
            }
        }
        return event;
    }
};

} // namespace Host
