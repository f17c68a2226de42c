/*
 * Names CleanerData as the record that the spawner base creates, keeps and copies, and adds only
 * the class declaration.
 */
#pragma once

#include "game/levelobjects/models/mobs/CleanerData.h"
#include "game/levelobjects/spawners/RecordSpawnerModel.h"

namespace Assets::Scripts::LevelObjects::Spawners {

// A conveyor spawner of cleaners.
class CleanerSpawnerModel : public RecordSpawnerModel<Models::Mobs::CleanerData> {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Spawners
