/*
 * Turns a bool progress variable into a Success or Failure signal. A port signal, the binding step
 * and a change of the key all end in OnHighCheckValuePort, which compares the reading with the
 * remembered one before raising a port. The subscription lives from enable to disable, and auto
 * mode decides whether it is made at all.
 */
#include "game/levelobjects/models/logic/progress/CheckBoolValueModel.h"
#include "game/core/GameContext.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "game/levelobjects/models/logic/progress/AutoCheck.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void CheckBoolValueModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    // The callback holds this and a reference to mVariableName, so the subscription must end
    // before the block does.
    if (mAuto) mProgressChanged = SubscribeToKey(Game().Progress(), mVariableName, [this] { OnHighCheckValuePort(); });
}

void CheckBoolValueModel::Binding() {
    PositionedModel::Binding();
    if (mAuto) OnHighCheckValuePort();
}

void CheckBoolValueModel::OnManagedDisable() {
    mProgressChanged.Reset();
    PositionedModel::OnManagedDisable();
}

std::vector<Common::OutPort*> CheckBoolValueModel::GetOutPorts() {
    return {SuccessPort, FailurePort};
}

std::vector<Common::InPort*> CheckBoolValueModel::GetInPorts() {
    if (mAuto) return {};
    return {CheckValuePort};
}

void CheckBoolValueModel::SetAuto(bool value) {
    mAuto = value;
    if (value && CheckValuePort != nullptr) CheckValuePort->SetLabel(std::string());
}

void CheckBoolValueModel::OnHighCheckValuePort() {
    // A block without a key gives no result and leaves mPrevValue as it was.
    if (mVariableName == Nodus::GuidEx::Empty) return;
    const bool value = Game().Progress().GetBoolVariable(mVariableName);
    // Readings of true, true, false raise Success, nothing, Failure.
    if (mPrevValue.has_value() && *mPrevValue == value) return;
    // Stored before the raise, so a check set off by that signal already compares with the new
    // value.
    mPrevValue = value;
    Raise(value ? SuccessPort : FailurePort);
}

void CheckBoolValueModel::Declare(ClassTable& table) {
    table.Class<CheckBoolValueModel, Common::PositionedModel>("CheckBoolValueModel")
        .Field("mLabel", &CheckBoolValueModel::mLabel)
        .Field("mVariableName", &CheckBoolValueModel::mVariableName)
        .Field("CheckValuePort", &CheckBoolValueModel::CheckValuePort)
        .Field("FailurePort", &CheckBoolValueModel::FailurePort)
        .Field("SuccessPort", &CheckBoolValueModel::SuccessPort)
        .Field("mAuto", &CheckBoolValueModel::mAuto)
        .Port("OnHighCheckValuePort", &CheckBoolValueModel::OnHighCheckValuePort)
        .Port("OnLowCheckValuePort", &CheckBoolValueModel::OnLowCheckValuePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
