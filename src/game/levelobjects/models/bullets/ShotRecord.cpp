/*
 * Finds where a shot starts, turning the offset with the shooter, and passes the finished record
 * on to the level.
 */
#include "game/levelobjects/models/bullets/ShotRecord.h"

#include "game/core/gameplay/LevelWorld.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

Nodus::Vector2f StartOf(const Common::PositionedModel& shooter, const Nodus::Vector2f& offset) {
    return shooter.Position() + Nodus::Conversion::ToVector2f(offset, shooter.Orientation());
}

void Fire(const Common::Model& shooter, const Host::SceneObject* bulletTemplate,
          std::unique_ptr<Common::InitializationData> record) {
    Core::Gameplay::LevelWorld* world = shooter.World();
    // Thrown before the record is moved on, so the record is still owned here and is freed as the
    // exception leaves.
    if (world == nullptr) throw Nodus::NullReferenceException();
    world->CreateObject(bulletTemplate, std::move(record));
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
