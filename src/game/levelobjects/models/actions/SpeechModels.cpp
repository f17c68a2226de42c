/*
 * Shows speech and warning windows through the dialog layer of the level's interface. Dialog and
 * monolog blocks turn their label into a speaker when enabled, then pass that speaker's colour and
 * anchor along with the text id at each show signal; with no speaker the signal does nothing. A
 * dialog runs as a routine of its block, a monolog keeps its window so that a later signal can
 * hide it, and a warning label hides its own window after counting frame time up to mTime.
 */
#include "game/levelobjects/models/actions/SpeechModels.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/IDialogLayer.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace Assets::Scripts::LevelObjects::Models::Actions {

namespace {

// True for an empty string too, as all_of holds over no characters. Taking unsigned char matters:
// isspace is undefined for the negative values a plain char can give, for instance with UTF-8
// text.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

// Follows level, interface part and dialog layer in turn; a gap at any step ends in the same
// exception.
Core::Gameplay::IDialogLayer& DialogPartOf(const Common::Model& block) {
    const Core::Gameplay::ILevelInterface* part =
        block.Level() != nullptr ? block.Level()->InterfacePart() : nullptr;
    Core::Gameplay::IDialogLayer* dialogs = part != nullptr ? part->Dialogs() : nullptr;
    if (dialogs == nullptr) throw Nodus::NullReferenceException();
    return *dialogs;
}

void SpeakerLink::Resolve(Common::Model& block, const std::string& label) {
    // Cleared before anything can fail, so neither a blank label nor an exception leaves the
    // speaker of an earlier enable behind.
    mActor = nullptr;
    mObject.reset();
    if (Blank(label)) return;
    try {
        Core::Gameplay::LevelWorld* world = block.World();
        if (world == nullptr) throw Nodus::NullReferenceException();
        Common::ISpeechActor* actor = world->GetObject<Common::ISpeechActor>(label);
        auto* component = dynamic_cast<Host::SceneComponent*>(actor);
        // A null actor casts to a null component, so it ends here too. Both members are set only
        // after this test and so always name the same object.
        if (component == nullptr) throw Nodus::InvalidCastException("The speaker " + label + " is no scene object.");
        mActor = actor;
        mObject = component;
    } catch (const std::exception&) {
        // The new exception adds the label and carries the original one nested inside, so the
        // cause is kept.
        std::throw_with_nested(Nodus::Exception("failed to associate object: " + label));
    }
}

void DialogModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    mSpeechActor.Resolve(*this, mLabel);
}

void DialogModel::OnHighShowPort() {
    Common::ISpeechActor* speaker = mSpeechActor.Get();
    // Tested before DialogPartOf, so a block without a speaker stays quiet even where there is no
    // dialog layer to find.
    if (speaker == nullptr) return;
    StartRoutine(DialogPartOf(*this).ShowDialog(mGuid, speaker->GetColor(), speaker->GetSpeechAnchor()));
}

void DialogModel::Declare(ClassTable& table) {
    table.Class<DialogModel, Common::PositionedModel>("DialogModel")
        .Field("mGuid", &DialogModel::mGuid)
        .Field("mLabel", &DialogModel::mLabel)
        .Field("mDialogIconPlace", &DialogModel::mDialogIconPlace)
        .Field("ShowPort", &DialogModel::ShowPort)
        .Field("HidePort", &DialogModel::HidePort)
        .Port("OnHighShowPort", &DialogModel::OnHighShowPort)
        .Port("OnHighHidePort", &DialogModel::OnHighHidePort)
        .Port("OnLowShowPort", &DialogModel::OnLowShowPort)
        .Port("OnLowHidePort", &DialogModel::OnLowHidePort);
}

void MonologModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    mSpeechActor.Resolve(*this, mLabel);
    // Subscribed by hand because this handler takes the signal's argument. That is why Declare
    // lists no OnHighShowPort for this class.
    mShowHandler.Subscribe(ShowPort, [this](const Common::PortArgument& argument) { OnHighShowPort(argument); });
}

void MonologModel::OnManagedDisable() {
    mShowHandler.Unsubscribe();
    PositionedModel::OnManagedDisable();
}

void MonologModel::OnHighShowPort(const Common::PortArgument& argument) {
    // A text id sent with the signal wins for this showing only. If mGuid is A and a signal brings
    // B, B is shown; the next signal without an id shows A again.
    const auto* sent = std::get_if<Nodus::GuidEx>(&argument);
    const Nodus::GuidEx text = sent != nullptr ? *sent : mGuid;
    Common::ISpeechActor* speaker = mSpeechActor.Get();
    if (speaker == nullptr) return;
    mMonolog = DialogPartOf(*this).ShowMonolog(text, speaker->GetColor(), speaker->GetSpeechAnchor());
}

void MonologModel::OnHighHidePort() {
    Core::Gameplay::IDialogWindow* monolog = mMonolog.get();
    if (monolog == nullptr) return;
    // Forgotten before it is hidden, so another hide signal finds no window and returns.
    mMonolog.reset();
    DialogPartOf(*this).HideWindow(monolog);
}

void MonologModel::Declare(ClassTable& table) {
    table.Class<MonologModel, Common::PositionedModel>("MonologModel")
        .Field("mGuid", &MonologModel::mGuid)
        .Field("mLabel", &MonologModel::mLabel)
        .Field("ShowPort", &MonologModel::ShowPort)
        .Field("HidePort", &MonologModel::HidePort)
        .Field("CancelInPort", &MonologModel::CancelInPort)
        .Port("OnHighHidePort", &MonologModel::OnHighHidePort)
        .Port("OnHighCancelInPort", &MonologModel::OnHighCancelInPort)
        .Port("OnLowShowPort", &MonologModel::OnLowShowPort)
        .Port("OnLowHidePort", &MonologModel::OnLowHidePort);
}

// A signal while the window stands keeps that window and restarts the count. With mTime at 3
// seconds and a second signal after 2, the window goes about 5 seconds after the first.
void WarningLabelModel::OnHighShowPort() {
    if (!mWindow) {
        if (Template == nullptr) throw Nodus::NullReferenceException();
        mWindow = DialogPartOf(*this).ShowCustomWindow(*Template, &transform());
    }
    AddUpdateToList();
    mTimer = 0.0f;
}

// The frame is added before the test, so the window goes in the first frame whose sum reaches
// mTime. With mTime at 1 and frames of 0.4 seconds the sums are 0.4, 0.8 and 1.2, so it goes in
// the third; an mTime of zero ends it at the first update.
void WarningLabelModel::ManagedUpdate() {
    mTimer += Host::Engine::Current().time().deltaTime();
    if (mTimer < mTime) return;
    // If the window is already gone, just the call to the layer is skipped; the block still leaves
    // the update list.
    if (Core::Gameplay::IDialogWindow* window = mWindow.get()) DialogPartOf(*this).HideWindow(window);
    mWindow.reset();
    RemoveUpdateFromList();
}

void WarningLabelModel::Declare(ClassTable& table) {
    table.Class<WarningLabelModel, Common::PositionedModel>("WarningLabelModel")
        .Field("ShowPort", &WarningLabelModel::ShowPort)
        .Field("HidePort", &WarningLabelModel::HidePort)
        .Field("Template", &WarningLabelModel::Template)
        .Field("mTime", &WarningLabelModel::mTime)
        .Port("OnHighShowPort", &WarningLabelModel::OnHighShowPort)
        .Port("OnHighHidePort", &WarningLabelModel::OnHighHidePort)
        .Port("OnLowShowPort", &WarningLabelModel::OnLowShowPort)
        .Port("OnLowHidePort", &WarningLabelModel::OnLowHidePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Actions
