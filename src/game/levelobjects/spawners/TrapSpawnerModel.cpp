/*
 * Lets content fill a trap's creation record with a label, the delayed body creation and the
 * pushing value. The keys are written out here because the shared walker list would also ask the
 * record for a move speed. Prepare is not overridden, so a spawn changes only the level and
 * position of the record before copying it.
 */
#include "game/levelobjects/spawners/TrapSpawnerModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/spawners/SpawnerRecordFields.h"
#include "host/content/ClassTableFields.h"

#include <string>
#include <tuple>

namespace Assets::Scripts::LevelObjects::Spawners {

template <> struct SpawnerRecordValues<Models::Static::TrapData> {
    using Record = Models::Static::TrapData;

    static std::string TypeName() { return "TrapData"; }
    static auto Values() {
        return std::make_tuple(RecordValue<Record>("mLabel", &Record::GetLabel, &Record::SetLabel),
                               RecordValue<Record>("mDelayedBodyCreation", &Record::GetDelayedBodyCreation,
                                                   &Record::SetDelayedBodyCreation),
                               RecordValue<Record>("mPushing", &Record::GetPushing, &Record::SetPushing));
    }
};

void TrapSpawnerModel::Declare(ClassTable& table) {
    table.Class<TrapSpawnerModel, Models::Static::SpawnerModel>("TrapSpawnerModel")
        .Field("Data", &TrapSpawnerModel::mData);
}

} // namespace Assets::Scripts::LevelObjects::Spawners
