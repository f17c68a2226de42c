#pragma once

#include "game/core/definitions/DefinitionFieldTraits.h"
#include "host/content/FieldTraits.h"
#include "host/content/References.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core {

// The fields of a plain record held in a catalogue list, by name, so a record reads from a JSON object of
// its fields as a registered type does. A record declares them in a static Fields() next to its members;
// fields left out of the object keep their defaults and an unknown name is an error.
template <class R> class RecordFields {
public:
    template <class V> RecordFields& Field(std::string name, V R::*member) {
        mFields.push_back({std::move(name),
                           [member](const R& record, Host::References& references) {
                               return Host::FieldTraits<V>::ToJson(record.*member, references);
                           },
                           [member](R& record, const nlohmann::json& value, Host::References& references) {
                               record.*member = Host::FieldTraits<V>::FromJson(value, references);
                           }});
        return *this;
    }

    nlohmann::json ToJson(const R& record, Host::References& references) const {
        nlohmann::json out = nlohmann::json::object();
        for (const Entry& field : mFields) out[field.name] = field.get(record, references);
        return out;
    }

    R FromJson(const nlohmann::json& value, Host::References& references) const {
        if (!value.is_object()) throw std::invalid_argument("expected an object of fields");
        R record{};
        for (const auto& [name, fieldValue] : value.items()) {
            const Entry* field = Find(name);
            if (!field) throw std::invalid_argument("unknown field '" + name + "'");
            try {
                field->set(record, fieldValue, references);
            } catch (const std::exception& e) {
                throw std::invalid_argument("field '" + name + "': " + e.what());
            }
        }
        return record;
    }

private:
    struct Entry {
        std::string name;
        std::function<nlohmann::json(const R&, Host::References&)> get;
        std::function<void(R&, const nlohmann::json&, Host::References&)> set;
    };

    const Entry* Find(const std::string& name) const {
        for (const Entry& field : mFields)
            if (field.name == name) return &field;
        return nullptr;
    }

    std::vector<Entry> mFields;
};

template <class R>
concept DefinitionRecord = requires {
    { R::Fields() } -> std::same_as<const RecordFields<R>&>;
};

} // namespace Assets::Scripts::Core

namespace Host {

template <class R>
requires Assets::Scripts::Core::DefinitionRecord<R>
struct FieldTraits<R> {
    static std::string TypeName() { return "record"; }
    static nlohmann::json ToJson(const R& value, References& references) {
        return R::Fields().ToJson(value, references);
    }
    static R FromJson(const nlohmann::json& value, References& references) {
        return R::Fields().FromJson(value, references);
    }
};

} // namespace Host
