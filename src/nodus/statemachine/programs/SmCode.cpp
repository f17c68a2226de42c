#include "nodus/statemachine/programs/SmCode.h"

namespace Nodus::StateMachine {

std::unique_ptr<SmProgram> SmCode::Compile(const std::string& expressions) {
    return SmProgram::Create(expressions, *mStorage);
}

} // namespace Nodus::StateMachine
