/*
 * Writes an int, float or bool to a progress variable, taking it either from the block's own
 * mValue or from the argument of a signal. The two in-ports are connected on enable and
 * disconnected on disable, by different means: a named binding for SetValuePort and a handler
 * object for ExecuteFromArgumentPort. Both paths meet in Execute, which picks the setter by the
 * value's type and raises FirstInstallationPort on a change.
 */
#include "game/levelobjects/models/logic/progress/SetValueModel.h"
#include "game/core/GameContext.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

namespace {
// One constant for adding, removing and declaring the handler, since the binding refers to it by
// this name.
constexpr const char* ExecuteHandler = "OnHighExecutePort";
}

void SetValueModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    // Thrown before anything is bound, so mBound is not set and a later disable has no binding to
    // take off.
    if (SetValuePort == nullptr) throw Nodus::NullReferenceException();
    SetValuePort->High.AddBinding(*this, ExecuteHandler);
    mBound = true;
    mArgumentHandler.Subscribe(ExecuteFromArgumentPort,
                               [this](const PortArgument& argument) { OnHighExecuteFromArgumentPort(argument); });
}

void SetValueModel::OnManagedDisable() {
    // mBound keeps this from removing a binding that OnManagedEnable did not get to add.
    if (mBound && SetValuePort != nullptr) SetValuePort->High.RemoveBinding(*this, ExecuteHandler);
    mBound = false;
    mArgumentHandler.Unsubscribe();
    PositionedModel::OnManagedDisable();
}

std::vector<Common::InPort*> SetValueModel::GetInPorts() {
    return {SetValuePort, ExecuteFromArgumentPort};
}

std::vector<Common::OutPort*> SetValueModel::GetOutPorts() {
    return {FirstInstallationPort};
}

void SetValueModel::OnHighExecutePort() {
    if (mVariableName == Nodus::GuidEx::Empty) return;
    Execute(mValue);
}

void SetValueModel::OnHighExecuteFromArgumentPort(const PortArgument& argument) {
    if (mVariableName == Nodus::GuidEx::Empty) return;
    // An argument that holds something other than a Param is ignored.
    if (const auto* value = std::get_if<Nodus::Param>(&argument)) Execute(*value);
}

void SetValueModel::Execute(Nodus::Param value) {
    using Core::ProgressManager;
    constexpr auto normal = Core::ProgressEventType::Normal;
    // Stays false for a type without a case, so such a value is neither stored nor signalled.
    bool changed = false;
    switch (value.Type()) {
    case Nodus::ParamType::Int:
        // The type is not converted: a Param holding Int 1 goes to the int setter, not to the bool
        // one.
        changed = Game().Progress().SetIntVariable(mVariableName, Nodus::Param::GetInt(value), normal, mSaveType);
        break;
    case Nodus::ParamType::Float:
        changed = Game().Progress().SetFloatVariable(mVariableName, Nodus::Param::GetFloat(value), normal, mSaveType);
        break;
    case Nodus::ParamType::Bool:
        changed = Game().Progress().SetBoolVariable(mVariableName, Nodus::Param::GetBool(value), normal, mSaveType);
        break;
    }
    if (changed) Raise(FirstInstallationPort);
}

void SetValueModel::Declare(ClassTable& table) {
    table.Class<SetValueModel, Common::PositionedModel>("SetValueModel")
        .Field("mLabel", &SetValueModel::mLabel)
        .Field("mVariableName", &SetValueModel::mVariableName)
        .Field("mValue", &SetValueModel::mValue)
        .Field("mSaveType", &SetValueModel::mSaveType)
        .Field("SetValuePort", &SetValueModel::SetValuePort)
        .Field("ExecuteFromArgumentPort", &SetValueModel::ExecuteFromArgumentPort)
        .Field("FirstInstallationPort", &SetValueModel::FirstInstallationPort)
        .Port(ExecuteHandler, &SetValueModel::OnHighExecutePort)
        .Port("OnHighExecuteFromArgumentPort", &SetValueModel::OnHighExecuteFromArgumentPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
