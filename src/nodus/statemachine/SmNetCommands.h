#pragma once

#include <cstdint>

namespace Nodus::StateMachine {

// Command numbers of the machine edit and debug protocol. Edits (10 to 41)
// address a component of a machine; the others are scene packets.
enum class SmNetCommands : std::int32_t {
    Error = 0,
    EndFrame = 1,
    Machine = 2,
    ListMachine = 3,
    CreatedMachine = 4,
    DestroyedMachine = 5,
    SubscribeToMachine = 6,
    UnsubscribeFromMachine = 7,
    AddMachineName = 8,
    RemoveMachineName = 9,
    ChangeDescription = 10,
    ChangeX = 11,
    ChangeY = 12,
    ChangeWidth = 13,
    ChangeHeight = 14,
    CreateParameter = 15,
    DestroyParameter = 16,
    ChangeWorkingParameter = 17,
    ChangeStartingParameter = 18,
    ChangeAccess = 19,
    ChangeDestination = 20,
    ChangeParameterIndex = 21,
    CreateLayer = 22,
    DestroyLayer = 23,
    RenameLayer = 24,
    ChangeLayerIndex = 25,
    ChangeCurrentState = 26,
    CreateState = 27,
    DestroyState = 28,
    RenameState = 29,
    CreateUnion = 30,
    DestroyUnion = 31,
    RenameUnion = 32,
    CreateTransition = 33,
    DestroyTransition = 34,
    ChangeWhereFrom = 35,
    ChangeWhereTo = 36,
    ChangeWhereFromIndex = 37,
    CreateExpression = 38,
    DestroyExpression = 39,
    ChangeExpression = 40,
    ChangeExpressionIndex = 41,
};

} // namespace Nodus::StateMachine
