/*
 * Checks a text that arrives on a port against a list of labels and signals on when it is found.
 * Enabling the model subscribes a handler to the in-port, and that handler passes each argument to
 * OnHighInPort; disabling the model takes it off again.
 */
#include "game/levelobjects/models/logic/gates/LabelsComparisonModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Logic {

void LabelsComparisonModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    mInHandler.Subscribe(InPort, [this](const PortArgument& argument) { OnHighInPort(argument); });
}

void LabelsComparisonModel::OnManagedDisable() {
    // Undoes OnManagedEnable in reverse: the handler goes first, then the base class is disabled.
    mInHandler.Unsubscribe();
    PositionedModel::OnManagedDisable();
}

std::vector<Common::OutPort*> LabelsComparisonModel::GetOutPorts() {
    return {OutPort};
}

std::vector<Common::InPort*> LabelsComparisonModel::GetInPorts() {
    return {InPort};
}

void LabelsComparisonModel::OnHighInPort(const PortArgument& argument) {
    // get_if gives null for another type instead of throwing, so the next line can choose the
    // exception.
    const auto* text = std::get_if<std::string>(&argument);
    if (text == nullptr) throw Nodus::ArgumentException("The argument is not a string.");
    // With labels "a" and "b", the text "b" raises OutPort and "B" does not. A label listed twice
    // still raises it once, and an empty list never does.
    if (std::find(mExternalLabels.begin(), mExternalLabels.end(), *text) != mExternalLabels.end())
        Raise(OutPort);
}

void LabelsComparisonModel::Declare(ClassTable& table) {
    table.Class<LabelsComparisonModel, Common::PositionedModel>("LabelsComparisonModel")
        .Field("mLabel", &LabelsComparisonModel::mLabel)
        .Field("InPort", &LabelsComparisonModel::InPort)
        .Field("OutPort", &LabelsComparisonModel::OutPort)
        .Field("mExternalLabels", &LabelsComparisonModel::mExternalLabels)
        .Port("OnHighInPort", &LabelsComparisonModel::OnHighInPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
