/*
 * Makes the briquette's creation record readable from content and gives each spawned briquette a
 * random orientation. The base calls Prepare before it copies the record, so every copy carries
 * the orientation just drawn.
 */
#include "game/levelobjects/spawners/GarbageBriquetteSpawnerModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/spawners/SpawnerRecordFields.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Random.h"

#include <string>
#include <tuple>

namespace Assets::Scripts::LevelObjects::Spawners {

template <> struct SpawnerRecordValues<Models::Mobs::GarbageBriquetteData> {
    using Record = Models::Mobs::GarbageBriquetteData;

    static std::string TypeName() { return "GarbageBriquetteData"; }
    static auto Values() {
        return std::make_tuple(RecordValue<Record>("mHealth", &Record::GetHealth, &Record::SetHealth),
                               RecordValue<Record>("mLabel", &Record::GetLabel, &Record::SetLabel),
                               RecordValue<Record>("mDelayedBodyCreation", &Record::GetDelayedBodyCreation,
                                                   &Record::SetDelayedBodyCreation),
                               RecordValue<Record>("mPushing", &Record::GetPushing, &Record::SetPushing));
    }
};

// The remainder is cast straight to the enum, so a draw of 7 gives rotation 3 and a draw of 8
// gives rotation 0.
void GarbageBriquetteSpawnerModel::Prepare(Models::Mobs::GarbageBriquetteData& data) {
    // GetRandom() is never negative.
    const auto rotation = static_cast<Nodus::Rotation2>(Nodus::Random::GetRandom() % 4);
    // A second draw keeps the flip apart from the rotation. Each spawn takes two numbers from the
    // shared generator, so adding or dropping a draw shifts what its later users get.
    const auto flip = static_cast<Nodus::Flip2>(Nodus::Random::GetRandom() % 2);
    data.SetOrientation(Nodus::Orientation2(rotation, flip));
}

void GarbageBriquetteSpawnerModel::Declare(ClassTable& table) {
    table.Class<GarbageBriquetteSpawnerModel, Models::Static::SpawnerModel>("GarbageBriquetteSpawnerModel")
        .Field("Data", &GarbageBriquetteSpawnerModel::mData);
}

} // namespace Assets::Scripts::LevelObjects::Spawners
