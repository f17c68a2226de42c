/*
 * Binds the action's code block to the storage of its machine, so that storage must exist first.
 */
#include "nodus/statemachine/model/SmPlot.h"

#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <utility>

namespace Nodus::StateMachine {

SmPlot::SmPlot(SmMachine& machine, std::string name)
    : SmAction(machine, std::move(name)), mCode(machine.Storage()) {}

} // namespace Nodus::StateMachine
