#pragma once

// The content form of the in-port events, for the sources that declare them as fields.

#include "game/levelobjects/models/common/ports/PortEvent.h"
#include "host/content/FieldTraits.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <type_traits>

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
