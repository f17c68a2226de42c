/*
 * Holds the timed turn-on of the terminal, the refused actions of both speech actors, and the
 * class table entries for the terminal, its speaker and the programming machine. The port handlers
 * registered by name here raise the work-state event, which is separate from the turn-on routine.
 */
#include "game/levelobjects/models/static/interactive/TerminalModels.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// Raises its event before the 5 second wait, so listeners can act during it. The work-state event
// is not raised, since that follows the ports.
Host::Routine TerminalModel::TurnOn() {
    OnStartTurnOn.Raise();
    co_await Host::WaitForSeconds{TurnOnTime};
}

// With no co_await in the body this is a plain function, so the exception leaves at the call
// itself, not when the routine is awaited.
Host::Routine TerminalModel::MakeSomething(Common::SpeechActorActions, const void*) {
    throw Nodus::NotImplementedException();
}

void TerminalModel::Declare(ClassTable& table) {
    table.Class<TerminalModel, Common::PositionedModel>("TerminalModel")
        .Field("OnPort", &TerminalModel::OnPort)
        .Field("OffPort", &TerminalModel::OffPort)
        .Field("Speaker", &TerminalModel::Speaker)
        .Field("SpeechAnchor", &TerminalModel::SpeechAnchor)
        .Field("SpeakEffect", &TerminalModel::SpeakEffect)
        .Port("OnHighOnPort", &TerminalModel::OnHighOnPort)
        .Port("OnHighOffPort", &TerminalModel::OnHighOffPort);
}

Host::Routine TerminalSpeakerModel::MakeSomething(Common::SpeechActorActions, const void*) {
    throw Nodus::NotImplementedException();
}

void TerminalSpeakerModel::Declare(ClassTable& table) {
    table.Class<TerminalSpeakerModel, Common::PositionedModel>("TerminalSpeakerModel")
        .Field("mLabel", &TerminalSpeakerModel::mLabel)
        .Field("SpeechAnchor", &TerminalSpeakerModel::SpeechAnchor)
        .Field("SpeakEffect", &TerminalSpeakerModel::SpeakEffect);
}

// Adds no fields or ports: the programming state travels in the event and is not stored.
void ProgrammerModel::Declare(ClassTable& table) {
    table.Class<ProgrammerModel, Common::PositionedModel>("ProgrammerModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
