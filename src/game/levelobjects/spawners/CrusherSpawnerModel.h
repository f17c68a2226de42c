/*
 * Names CrusherData as the record that the spawner base creates, keeps and copies, and adds only
 * the class declaration.
 */
#pragma once

#include "game/levelobjects/models/mobs/CrusherData.h"
#include "game/levelobjects/spawners/RecordSpawnerModel.h"

namespace Assets::Scripts::LevelObjects::Spawners {

// A conveyor spawner of crushers.
class CrusherSpawnerModel : public RecordSpawnerModel<Models::Mobs::CrusherData> {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Spawners
