#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/SmNetCommands.h"

#include <cstdint>

namespace Nodus::Variant {
class Var;
} // namespace Nodus::Variant

namespace Nodus::StateMachine {

// What a debug viewer or a report sees of a machine scene; none is attached by
// default. Calls come on the scene's thread; an observer must not create or
// dispose machines from them.
class ISmObserver {
public:
    virtual ~ISmObserver() = default;

    // The scene's debug mode was switched; off also when its last reference goes.
    virtual void OnDebug(bool on) = 0;
    // After the machine was made, listed and subscribed by its first target.
    virtual void OnMachineCreated(const SmMachine& machine) = 0;
    // After the machine left the scene's list.
    virtual void OnMachineDestroyed(const SmMachine& machine) = 0;
    // A component packet for the viewers subscribed to the machine of that id:
    // an edit requested on the game side or a report of a running change.
    virtual void OnCommand(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent,
                           const Variant::Var& data) = 0;
    // At the end of every update of the scene, working or held.
    virtual void OnUpdate(bool work) = 0;
};

} // namespace Nodus::StateMachine
