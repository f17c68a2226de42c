#pragma once

#include "nodus/base/BaseFwd.h"

// Forward declarations of the machine model, so headers include little.
namespace Nodus {
class IData;
} // namespace Nodus

namespace Nodus::StateMachine {

class ISmMachine;
class ISmName;
class SmAction;
class SmBaseCode;
class SmBlock;
class SmBool;
class SmCode;
class SmCodeCondition;
class SmComponent;
class SmCondition;
class SmExpression;
class SmFloat;
class SmInt;
class SmLayer;
class SmMachine;
class SmManualControl;
class SmMethod;
class SmNetScene;
class SmObject;
class SmParameter;
class SmPlot;
class SmProgram;
class SmProgramExpressionBool;
class SmRunProgram;
class SmScene;
class SmState;
class SmStorage;
class SmTransition;
class SmUnion;
class SmUserMachine;
class SmVisualComponent;

} // namespace Nodus::StateMachine
