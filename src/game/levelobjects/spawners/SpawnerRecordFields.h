#pragma once

#include "host/content/FieldTraits.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

namespace Assets::Scripts::LevelObjects::Spawners {

// One value of a spawner's record as content writes it: its key and the record's get and set pair.
template <class Record, class Get, class Set> struct SpawnerRecordField {
    using Value = std::remove_cvref_t<std::invoke_result_t<Get, const Record&>>;

    const char* Key;
    Get Getter;
    Set Setter;

    nlohmann::json Write(const Record& record, Host::References& references) const {
        return Host::FieldTraits<Value>::ToJson(std::invoke(Getter, record), references);
    }
    // False when the key is another value's.
    bool Read(const std::string& key, const nlohmann::json& value, Record& record,
              Host::References& references) const {
        if (key != Key) return false;
        std::invoke(Setter, record, Host::FieldTraits<Value>::FromJson(value, references));
        return true;
    }
};

template <class Record, class Get, class Set>
constexpr SpawnerRecordField<Record, Get, Set> RecordValue(const char* key, Get getter, Set setter) {
    return {key, getter, setter};
}

// The values the records of the walkers share: speed, label and the body held back.
template <class Record> auto WalkerRecordValues() {
    return std::make_tuple(RecordValue<Record>("mMoveSpeed", &Record::GetMoveSpeed, &Record::SetMoveSpeed),
                           RecordValue<Record>("mLabel", &Record::GetLabel, &Record::SetLabel),
                           RecordValue<Record>("mDelayedBodyCreation", &Record::GetDelayedBodyCreation,
                                               &Record::SetDelayedBodyCreation));
}

// The values of a spawner's record as content writes it, specialised beside each spawner: TypeName() and
// Values(), a tuple of RecordValue.
template <class Record> struct SpawnerRecordValues;

template <class Record>
concept SpawnerRecord = requires {
    SpawnerRecordValues<Record>::TypeName();
    SpawnerRecordValues<Record>::Values();
};

} // namespace Assets::Scripts::LevelObjects::Spawners

namespace Host {

// A spawner's record: null for none, or an object of the record's values, any of which may be left out to
// keep its default; a key the record does not have is refused.
template <Assets::Scripts::LevelObjects::Spawners::SpawnerRecord Record>
struct FieldTraits<std::unique_ptr<Record>> {
    using Values = Assets::Scripts::LevelObjects::Spawners::SpawnerRecordValues<Record>;

    static std::string TypeName() { return Values::TypeName(); }
    static nlohmann::json ToJson(const std::unique_ptr<Record>& record, References& references) {
        if (!record) return nullptr;
        nlohmann::json out = nlohmann::json::object();
        std::apply([&](const auto&... value) { ((out[value.Key] = value.Write(*record, references)), ...); },
                   Values::Values());
        return out;
    }
    static std::unique_ptr<Record> FromJson(const nlohmann::json& json, References& references) {
        if (json.is_null()) return nullptr;
        if (!json.is_object()) throw std::invalid_argument("expected an object of fields or null");
        auto record = std::make_unique<Record>();
        // Named, not bound: clang 14 cannot capture a structured binding.
        for (const auto& item : json.items()) {
            const std::string& key = item.key();
            const nlohmann::json& field = item.value();
            const bool known = std::apply(
                [&](const auto&... value) { return (value.Read(key, field, *record, references) || ...); },
                Values::Values());
            if (!known) throw std::invalid_argument("unknown field '" + key + "'");
        }
        return record;
    }
    static std::unique_ptr<Record> Copy(const std::unique_ptr<Record>& record, References&) {
        return record ? std::make_unique<Record>(*record) : nullptr;
    }
};

} // namespace Host
