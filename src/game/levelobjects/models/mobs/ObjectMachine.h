#pragma once

#include <memory>

namespace Host {
class TextAsset;
}

namespace Nodus::StateMachine {
class ISmMachine;
}

namespace Assets::Scripts::LevelObjects::Models::Common {
class Model;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The machine of a level object from its editor-set definition, named with the object's unique name, in
// the machine scene of the object's level. NullReferenceException without a level, scene or definition.
std::unique_ptr<Nodus::StateMachine::ISmMachine> CreateObjectMachine(Common::Model& model,
                                                                     const Host::TextAsset* definition);

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
