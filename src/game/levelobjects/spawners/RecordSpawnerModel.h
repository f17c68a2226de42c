#pragma once

#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Spawners {

// A conveyor spawner whose objects are made from a creation record of its own kind, kept in its content
// field `Data`. The record is made with the class defaults on first use; every spawn gets a copy of it with
// the spawner's level and position and the kind's own values, since the level keeps the record it is given
// until the next step makes the object.
template <class Record> class RecordSpawnerModel : public Models::Static::SpawnerModel {
public:
    Record* Data() const { return mData.get(); }

    std::unique_ptr<Models::Common::InitializationData> GetInitializationData() final {
        if (!mData) mData = std::make_unique<Record>();
        mData->SetLevel(Level());
        mData->SetPosition(Position());
        Prepare(*mData);
        return std::make_unique<Record>(*mData);
    }

protected:
    // The values the kind sets on its record for every spawn.
    virtual void Prepare(Record&) {}

    std::unique_ptr<Record> mData;
};

} // namespace Assets::Scripts::LevelObjects::Spawners
