/*
 * Ties the cleaner's creation record to content: the specialisation lists the keys the record
 * accepts, and Declare exposes the record as the field Data. The specialisation has to stand
 * before Declare, because the field traits for the record pointer are chosen by whether it exists.
 */
#include "game/levelobjects/spawners/CleanerSpawnerModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/spawners/SpawnerRecordFields.h"
#include "host/content/ClassTableFields.h"

#include <string>
#include <tuple>

namespace Assets::Scripts::LevelObjects::Spawners {

template <> struct SpawnerRecordValues<Models::Mobs::CleanerData> {
    using Record = Models::Mobs::CleanerData;

    static std::string TypeName() { return "CleanerData"; }
    static auto Values() {
        // Three shared walker values and two of the cleaner's own make five keys.
        return std::tuple_cat(
            WalkerRecordValues<Record>(),
            std::make_tuple(RecordValue<Record>("mLifetime", &Record::GetLifetime, &Record::SetLifetime),
                            RecordValue<Record>("mIgnoreInitMovingDirection",
                                                &Record::GetIgnoreInitMovingDirection,
                                                &Record::SetIgnoreInitMovingDirection)));
    }
};

void CleanerSpawnerModel::Declare(ClassTable& table) {
    table.Class<CleanerSpawnerModel, Models::Static::SpawnerModel>("CleanerSpawnerModel")
        .Field("Data", &CleanerSpawnerModel::mData);
}

} // namespace Assets::Scripts::LevelObjects::Spawners
