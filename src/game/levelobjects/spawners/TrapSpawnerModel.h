/*
 * Names TrapData as the record that the spawner base creates, keeps and copies, and adds only the
 * class declaration.
 */
#pragma once

#include "game/levelobjects/models/static/traps/TrapData.h"
#include "game/levelobjects/spawners/RecordSpawnerModel.h"

namespace Assets::Scripts::LevelObjects::Spawners {

// A conveyor spawner of traps.
class TrapSpawnerModel : public RecordSpawnerModel<Models::Static::TrapData> {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Spawners
