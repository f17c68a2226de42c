#include "game/levelobjects/spawners/GarbageBriquetteSpawnerModel.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Random.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Host {

// The spawner's record as content writes it: null for none, or an object of the record's values, any of
// which may be left out to keep its default.
template <> struct FieldTraits<std::unique_ptr<Assets::Scripts::LevelObjects::Models::Mobs::GarbageBriquetteData>> {
    using Record = Assets::Scripts::LevelObjects::Models::Mobs::GarbageBriquetteData;

    static std::string TypeName() { return "GarbageBriquetteData"; }
    static nlohmann::json ToJson(const std::unique_ptr<Record>& record, References& references) {
        if (!record) return nullptr;
        return {{"mHealth", FieldTraits<float>::ToJson(record->GetHealth(), references)},
                {"mLabel", FieldTraits<std::string>::ToJson(record->GetLabel(), references)},
                {"mDelayedBodyCreation", FieldTraits<bool>::ToJson(record->GetDelayedBodyCreation(), references)},
                {"mPushing", FieldTraits<bool>::ToJson(record->GetPushing(), references)}};
    }
    static std::unique_ptr<Record> FromJson(const nlohmann::json& value, References& references) {
        if (value.is_null()) return nullptr;
        if (!value.is_object()) throw std::invalid_argument("expected an object of fields or null");
        auto record = std::make_unique<Record>();
        for (const auto& [name, field] : value.items()) {
            if (name == "mHealth")
                record->SetHealth(FieldTraits<float>::FromJson(field, references));
            else if (name == "mLabel")
                record->SetLabel(FieldTraits<std::string>::FromJson(field, references));
            else if (name == "mDelayedBodyCreation")
                record->SetDelayedBodyCreation(FieldTraits<bool>::FromJson(field, references));
            else if (name == "mPushing")
                record->SetPushing(FieldTraits<bool>::FromJson(field, references));
            else
                throw std::invalid_argument("unknown field '" + name + "'");
        }
        return record;
    }
    static std::unique_ptr<Record> Copy(const std::unique_ptr<Record>& record, References&) {
        return record ? std::make_unique<Record>(*record) : nullptr;
    }
};

} // namespace Host

namespace Assets::Scripts::LevelObjects::Spawners {

std::unique_ptr<Models::Common::InitializationData> GarbageBriquetteSpawnerModel::GetInitializationData() {
    if (!mData) mData = std::make_unique<Models::Mobs::GarbageBriquetteData>();
    mData->SetLevel(Level());
    mData->SetPosition(Position());
    // Next() is never negative.
    const auto rotation = static_cast<Nodus::Rotation2>(Nodus::Random::GetRandom() % 4);
    const auto flip = static_cast<Nodus::Flip2>(Nodus::Random::GetRandom() % 2);
    mData->SetOrientation(Nodus::Orientation2(rotation, flip));
    // The level takes the record it is given, so each spawn gets its own copy.
    return std::make_unique<Models::Mobs::GarbageBriquetteData>(*mData);
}

void GarbageBriquetteSpawnerModel::Declare(ClassTable& table) {
    table.Class<GarbageBriquetteSpawnerModel, Models::Static::SpawnerModel>("GarbageBriquetteSpawnerModel")
        .Field("Data", &GarbageBriquetteSpawnerModel::mData);
}

} // namespace Assets::Scripts::LevelObjects::Spawners
