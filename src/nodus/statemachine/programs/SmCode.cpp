/*
 * Marks the machine's run as out of date after a change to a code block, and compiles action text
 * into whatever kind of program it parses to.
 */
#include "nodus/statemachine/programs/SmCode.h"

#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/storage/SmStorage.h"

namespace Nodus::StateMachine {

void SmBaseCode::Changed() const {
    if (mStorage != nullptr && mStorage->Machine() != nullptr) mStorage->Machine()->InvalidateRun();
}

std::unique_ptr<SmProgram> SmCode::Compile(const std::string& expressions) {
    return SmProgram::Create(expressions, *mStorage);
}

} // namespace Nodus::StateMachine
