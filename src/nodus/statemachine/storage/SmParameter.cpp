/*
 * Splits each edit of a parameter in two: a request parses its input and sends a command through
 * the machine, and the matching Sys method applies the change to the fields, the value cell or the
 * storage. The working value lives in the derived class's cell, so this code reaches it only
 * through SetValue and GetValue. A write to that cell comes back through ReportWorkingValue, which
 * passes it on while the machine's count is not 0.
 */
#include "nodus/statemachine/storage/SmParameter.h"

#include "nodus/base/ConversionParam.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/storage/ConversionSmAccess.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/variant/ConversionVariantValues.h"

#include <memory>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

// The derived class builds its cell after this constructor, so nothing here may call GetData,
// SetValue or GetValue.
SmParameter::SmParameter(SmMachine& machine, std::string name, SmAccess access,
                         std::optional<std::string> destination, Param startingValue)
    : SmComponent(machine), mStartingParam(startingValue), mAccess(access),
      mDestination(std::move(destination)), mName(std::move(name)) {}

void SmParameter::SetStartingValue(std::string_view text) {
    if (const std::optional<Param> value = Conversion::IsParam(text)) {
        Machine()->SendCommand(SmNetCommands::ChangeStartingParameter, *this, {Conversion::ToVar(*value)});
    }
    // Raised even when the text did not parse and no command was sent.
    OnPropertyChanged("StartingValue");
}

void SmParameter::SetWorkingValue(std::string_view text) {
    // Parsed against Type(), unlike the starting value, whose type is checked only when
    // SysChangeStartingParameter applies it.
    if (const std::optional<Param> value = Conversion::IsParam(Type(), text)) {
        Machine()->SendCommand(SmNetCommands::ChangeWorkingParameter, *this, {Conversion::ToVar(*value)});
    }
    OnPropertyChanged("WorkingValue");
}

void SmParameter::SetAccess(SmAccess access) {
    Machine()->SendCommand(SmNetCommands::ChangeAccess, *this, {Var(Conversion::ToString(access))});
    OnPropertyChanged("Access");
}

void SmParameter::SetDestination(const std::string& destination) {
    Machine()->SendCommand(SmNetCommands::ChangeDestination, *this, {Var(destination)});
    OnPropertyChanged("Destination");
}

void SmParameter::Destroy() {
    Machine()->SendCommand(SmNetCommands::DestroyParameter, *this, {});
}

void SmParameter::ChangeIndex(std::int32_t delta) {
    Machine()->SendCommand(SmNetCommands::ChangeParameterIndex, *this, {Var(delta)});
}

// Type() is read from mStartingParam while the cell's type is fixed at construction; a starting
// value of another type would make the two disagree.
void SmParameter::RequireType(Param value) const {
    if (value.Type() != Type()) {
        throw SmException("variable type does not match current type: " + Conversion::ToString(Type()));
    }
}

void SmParameter::SysChangeStartingParameter(Param value) {
    RequireType(value);
    mStartingParam = value;
    OnPropertyChanged("StartingValue");
}

void SmParameter::SysChangeWorkingParameter(Param value) {
    RequireType(value);
    SetValue(value);
    OnPropertyChanged("WorkingValue");
}

void SmParameter::SysChangeAccess(SmAccess access) {
    mAccess = access;
    OnPropertyChanged("Access");
}

void SmParameter::SysChangeDestination(std::optional<std::string> destination) {
    mDestination = std::move(destination);
    OnPropertyChanged("Destination");
}

void SmParameter::SysChangeIndex(std::int32_t delta) {
    Machine()->Storage().SysChangeParameterIndex(*this, delta);
}

void SmParameter::SysDestroy() {
    // Taken before Dispose, so that the last call does not depend on what a disposed component
    // still holds. SysDestroyParameter throws for a referenced parameter before anything has
    // changed.
    SmMachine& machine = *Machine();
    // Holds this parameter until the end of the call.
    const std::unique_ptr<SmParameter> self = machine.Storage().SysDestroyParameter(*this);
    Dispose();
    machine.SysDestroyParameter();
}

void SmParameter::ReportWorkingValue(Param value) {
    SmMachine* machine = Machine();
    if (machine != nullptr && machine->Ref() != 0) {
        machine->SendCommand(SmNetCommands::ChangeWorkingParameter, *this, {Conversion::ToVar(value)});
    }
}

Var SmParameter::Save(bool full) const {
    Var tree = SmComponent::Save(full);
    tree.Add("Name", Var(mName));
    tree.Add("StartingValue", Conversion::ToVar(mStartingParam));
    tree.Add("Access", Var(Conversion::ToString(mAccess)));
    if (mDestination) tree.Add("Destination", Var(*mDestination));
    // Only a full save keeps the current value: an Int started at 5 and now at 8 loads back as 8
    // from a full save, else as 5.
    if (full) tree.Add("WorkingValue", Conversion::ToVar(GetValue()));
    return tree;
}

std::string SmParameter::ToString() const {
    return Conversion::ToString(Type()) + " " + mName + " " + WorkingValue();
}

} // namespace Nodus::StateMachine
