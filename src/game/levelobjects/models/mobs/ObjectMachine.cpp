#include "game/levelobjects/models/mobs/ObjectMachine.h"

#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "host/content/TextAsset.h"
#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

std::unique_ptr<Nodus::StateMachine::ISmMachine> CreateObjectMachine(Common::Model& model,
                                                                     const Host::TextAsset* definition) {
    Core::Gameplay::LevelWorld* world = model.World();
    if (world == nullptr || world->SmScene() == nullptr || definition == nullptr)
        throw Nodus::NullReferenceException();
    return world->SmScene()->CreateMachine(model, model.GetObjectName(), definition->text());
}

void StartDying(Common::PhysicalModel& mob, Nodus::Event<const Common::DamageSourceInfo*>& onStartDestruction,
                const Common::DamageSourceInfo* lastTakenDamage) {
    mob.ManualDestroyBody();
    onStartDestruction.Raise(lastTakenDamage);
}

void Die(Common::Model& model) {
    if (Core::Gameplay::LevelWorld* world = model.World()) world->DestroyObject(&model);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
