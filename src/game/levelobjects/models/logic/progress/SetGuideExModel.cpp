/*
 * Stores a fixed id under a progress key when the in-port is raised, and signals if that made a
 * difference. The handler hands key, value and save type to the progress manager and relies on its
 * return value to decide about the out-port.
 */
#include "game/levelobjects/models/logic/progress/SetGuideExModel.h"
#include "game/core/GameContext.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

std::vector<Common::InPort*> SetGuideExModel::GetInPorts() {
    return {SetValuePort};
}

std::vector<Common::OutPort*> SetGuideExModel::GetOutPorts() {
    return {FirstInstallationPort};
}

void SetGuideExModel::OnHighSetValuePort() {
    // Without a key there is no write and no signal.
    if (mVariableName == Nodus::GuidEx::Empty) return;
    // The write happens inside the condition, so it must stay even if the signal is dropped.
    // Setting the same id twice in a row raises the port at most once.
    if (Game().Progress().SetGuidVariable(mVariableName, mValue, Core::ProgressEventType::Normal, mSaveType))
        Raise(FirstInstallationPort);
}

void SetGuideExModel::Declare(ClassTable& table) {
    table.Class<SetGuideExModel, Common::PositionedModel>("SetGuideExModel")
        .Field("mLabel", &SetGuideExModel::mLabel)
        .Field("mVariableName", &SetGuideExModel::mVariableName)
        .Field("mValue", &SetGuideExModel::mValue)
        .Field("mSaveType", &SetGuideExModel::mSaveType)
        .Field("SetValuePort", &SetGuideExModel::SetValuePort)
        .Field("FirstInstallationPort", &SetGuideExModel::FirstInstallationPort)
        .Port("OnHighSetValuePort", &SetGuideExModel::OnHighSetValuePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
