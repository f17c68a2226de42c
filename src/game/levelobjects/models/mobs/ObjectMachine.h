#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The machine of a level object from its editor-set definition, named with the object's unique name, in
// the machine scene of the object's level. NullReferenceException without a level, scene or definition.
std::unique_ptr<Nodus::StateMachine::ISmMachine> CreateObjectMachine(Common::Model& model,
                                                                     const Host::TextAsset* definition);

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
