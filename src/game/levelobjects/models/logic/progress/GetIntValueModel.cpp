/*
 * Sends the current value of an int progress variable out as a signal parameter. The in-port, or
 * in auto mode the binding step and changes of the key, lead to OnHighGetPort, which reads and
 * raises in one go. The change subscription is made on enable and dropped on disable.
 */
#include "game/levelobjects/models/logic/progress/GetIntValueModel.h"
#include "game/core/GameContext.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "game/levelobjects/models/logic/progress/AutoCheck.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Param.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void GetIntValueModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    // mAuto is read at enable, so turning it on later makes no subscription until the next enable.
    if (mAuto) mProgressChanged = SubscribeToKey(Game().Progress(), mVariableName, [this] { OnHighGetPort(); });
}

void GetIntValueModel::Binding() {
    PositionedModel::Binding();
    if (mAuto) OnHighGetPort();
}

void GetIntValueModel::OnManagedDisable() {
    mProgressChanged.Reset();
    PositionedModel::OnManagedDisable();
}

std::vector<Common::OutPort*> GetIntValueModel::GetOutPorts() {
    return {OutPort};
}

std::vector<Common::InPort*> GetIntValueModel::GetInPorts() {
    if (mAuto) return {};
    return {GetPort};
}

void GetIntValueModel::SetAuto(bool value) {
    mAuto = value;
    // The port is null until something assigns it, so it is tested first.
    if (value && GetPort != nullptr) GetPort->SetLabel(std::string());
}

void GetIntValueModel::OnHighGetPort() {
    // An empty key sends nothing at all, not even a zero.
    if (mVariableName == Nodus::GuidEx::Empty) return;
    // No earlier value is kept: reading 5 twice sends 5 twice.
    Raise(OutPort, Nodus::Param(Game().Progress().GetIntVariable(mVariableName)));
}

void GetIntValueModel::Declare(ClassTable& table) {
    table.Class<GetIntValueModel, Common::PositionedModel>("GetIntValueModel")
        .Field("mLabel", &GetIntValueModel::mLabel)
        .Field("mVariableName", &GetIntValueModel::mVariableName)
        .Field("GetPort", &GetIntValueModel::GetPort)
        .Field("mAuto", &GetIntValueModel::mAuto)
        .Field("OutPort", &GetIntValueModel::OutPort)
        .Port("OnHighGetPort", &GetIntValueModel::OnHighGetPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
