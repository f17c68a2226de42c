/*
 * Turns four port signals into two independent settings, on or off and red or green, each with its
 * own event. The class table entry pairs the handlers with names and lists the stored state as
 * fields beside the ports.
 */
#include "game/levelobjects/models/static/lamps/LampModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The state is stored before the event, so a listener reading IsOn gets the new value; the other
// handlers keep the same order.
void LampModel::OnHighOnPort() {
    mOnState = true;
    OnStateChanged.Raise();
}

void LampModel::OnHighOffPort() {
    mOnState = false;
    OnStateChanged.Raise();
}

// Works on a dark lamp too: the colour changes while mOnState stays false.
void LampModel::OnHighRedPort() {
    mColorState = LampColorState::Red;
    OnColorChanged.Raise();
}

void LampModel::OnHighGreenPort() {
    mColorState = LampColorState::Green;
    OnColorChanged.Raise();
}

void LampModel::Declare(ClassTable& table) {
    table.Class<LampModel, Common::PositionedModel>("LampModel")
        .Field("mOnState", &LampModel::mOnState)
        .Field("mColorState", &LampModel::mColorState)
        .Field("mLabel", &LampModel::mLabel)
        .Field("PortOn", &LampModel::PortOn)
        .Field("PortOff", &LampModel::PortOff)
        .Field("PortRed", &LampModel::PortRed)
        .Field("PortGreen", &LampModel::PortGreen)
        .Port("OnHighOnPort", &LampModel::OnHighOnPort)
        .Port("OnHighOffPort", &LampModel::OnHighOffPort)
        .Port("OnHighRedPort", &LampModel::OnHighRedPort)
        .Port("OnHighGreenPort", &LampModel::OnHighGreenPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
