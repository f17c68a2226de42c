/*
 * Lets content fill a crusher's record with the three shared walker values and no others. Declare
 * binds the record pointer as Data; when content leaves it null, the base makes a record with the
 * class defaults at the first spawn.
 */
#include "game/levelobjects/spawners/CrusherSpawnerModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/spawners/SpawnerRecordFields.h"
#include "host/content/ClassTableFields.h"

#include <string>
#include <tuple>

namespace Assets::Scripts::LevelObjects::Spawners {

template <> struct SpawnerRecordValues<Models::Mobs::CrusherData> {
    using Record = Models::Mobs::CrusherData;

    static std::string TypeName() { return "CrusherData"; }
    static auto Values() { return WalkerRecordValues<Record>(); }
};

void CrusherSpawnerModel::Declare(ClassTable& table) {
    table.Class<CrusherSpawnerModel, Models::Static::SpawnerModel>("CrusherSpawnerModel")
        .Field("Data", &CrusherSpawnerModel::mData);
}

} // namespace Assets::Scripts::LevelObjects::Spawners
