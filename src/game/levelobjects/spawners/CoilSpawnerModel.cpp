/*
 * Makes the coil's creation record readable from content and forces every spawned coil to start
 * inactive. The base calls Prepare on the kept record after setting level and position, and then
 * copies it for the level.
 */
#include "game/levelobjects/spawners/CoilSpawnerModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/spawners/SpawnerRecordFields.h"
#include "host/content/ClassTableFields.h"

#include <string>
#include <tuple>

namespace Assets::Scripts::LevelObjects::Spawners {

template <> struct SpawnerRecordValues<Models::Mobs::CoilData> {
    using Record = Models::Mobs::CoilData;

    static std::string TypeName() { return "CoilData"; }
    static auto Values() {
        return std::tuple_cat(WalkerRecordValues<Record>(),
                              std::make_tuple(RecordValue<Record>("mActiveState", &Record::GetActiveState,
                                                                  &Record::SetActiveState)));
    }
};

// Changes the kept record and not just the copy, so an mActiveState of true read from content is
// lost at the first spawn.
void CoilSpawnerModel::Prepare(Models::Mobs::CoilData& data) {
    // A coil acting on the tape would roll off it before it is dropped.
    data.SetActiveState(false);
}

void CoilSpawnerModel::Declare(ClassTable& table) {
    table.Class<CoilSpawnerModel, Models::Static::SpawnerModel>("CoilSpawnerModel")
        .Field("Data", &CoilSpawnerModel::mData);
}

} // namespace Assets::Scripts::LevelObjects::Spawners
