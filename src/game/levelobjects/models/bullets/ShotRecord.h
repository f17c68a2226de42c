#pragma once

#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// What the shooters share around the records of their shots. A record comes from the small-block lists of
// InitializationData and goes back there once the level has made the projectile from it, so a warm shot's
// record costs the heap nothing.

// The point at the offset in the shooter's own frame.
Nodus::Vector2f StartOf(const Common::PositionedModel& shooter, const Nodus::Vector2f& offset);

// A fresh record of the shooter's level with the start pose; the caller adds what the record carries besides.
template <class Record>
std::unique_ptr<Record> ShotRecord(const Common::Model& shooter, const Nodus::Vector2f& start,
                                   const Nodus::Orientation2& orientation) {
    auto record = std::make_unique<Record>();
    record->SetLevel(shooter.Level());
    record->SetPosition(start);
    record->SetOrientation(orientation);
    return record;
}

// Queues the projectile for the start of the next step; NullReferenceException for a shooter without a level.
void Fire(const Common::Model& shooter, const Host::SceneObject* bulletTemplate,
          std::unique_ptr<Common::InitializationData> record);

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
