/*
 * Gives level scripts a shared set of steps: listening to ports, starting named routines, and
 * acting on speech, movement, camera, input, view mode and console, which a scene awaits or calls
 * in order. Most of them reach the level's parts through mLevel. Getters for the console, dialogs,
 * fade and camera throw when the part is missing, while music and the script observer may be
 * absent. Listeners belong to the script and have to leave their ports before it is destroyed.
 */
#include "game/core/levelslogic/LevelLogicExtension.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/gameplay/IDialogLayer.h"
#include "game/core/gameplay/IGameConsole.h"
#include "game/core/gameplay/IScreenFade.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/gameplay/IScriptObserver.h"
#include "game/core/gameplay/Level.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/gameplay/IMusicVolume.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/common/IActive.h"
#include "game/levelobjects/models/common/IDeviceActions.h"
#include "game/levelobjects/models/common/IMoveTo.h"
#include "game/levelobjects/models/common/ISpeechActor.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"

#include <utility>

namespace Assets::Scripts::Core::LevelsLogic {

namespace LevelLogicExtensionDetail {

using RoutineEvent = Gameplay::IScriptObserver::RoutineEvent;

// Null means nobody is watching; callers test for it and skip the telling.
Gameplay::IScriptObserver* ObserverOf(const Gameplay::Level* level) {
    return level != nullptr ? level->World().ScriptObserver() : nullptr;
}

// A null object gives "none" and an object that is no scene component gives "?", so the observer
// can tell the two cases apart.
std::string NameOf(const void* object, const Host::SceneComponent* component) {
    if (component != nullptr) return component->sceneObject().name();
    return object != nullptr ? std::string("?") : std::string("none");
}

std::string ActorName(LevelObjects::Models::Common::ISpeechActor* actor) {
    return NameOf(actor, dynamic_cast<const Host::SceneComponent*>(actor));
}

// Tells the observer of a named routine's start when made, and of its end or its drop when the routine's
// frame goes. It keeps copies of what it tells: the script may be gone by then.
class RoutineWatch {
public:
    RoutineWatch(Gameplay::Level* level, std::string script, std::string routine)
        : mLevel(level), mScript(std::move(script)), mRoutine(std::move(routine)) {
        Tell(RoutineEvent::Started);
    }
    RoutineWatch(const RoutineWatch&) = delete;
    RoutineWatch& operator=(const RoutineWatch&) = delete;
    // mEnded stays false when the frame is destroyed at a suspension or an exception leaves the
    // awaited routine, so both are told as Stopped.
    ~RoutineWatch() { Tell(mEnded ? RoutineEvent::Ended : RoutineEvent::Stopped); }

    void End() { mEnded = true; }

private:
    void Tell(RoutineEvent event) const {
        if (Gameplay::IScriptObserver* observer = ObserverOf(mLevel.get()))
            observer->OnRoutine(mScript, mRoutine, event);
    }

    Host::Ref<Gameplay::Level> mLevel;
    std::string mScript;
    std::string mRoutine;
    bool mEnded = false;
};

// A WaitSignal's listener on its port, taken off when the step ends or is dropped.
class SignalHold {
public:
    // The hold keeps a reference to the listener and the port a pointer to it, so the listener
    // must outlive the hold.
    SignalHold(LevelObjects::Models::Common::OutPort& port, LevelObjects::Models::Common::PortListener& listener)
        : mPort(&port), mListener(listener) {
        port.AddPort(&listener);
    }
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;
    // A port destroyed during the wait reads as null here and is left alone.
    ~SignalHold() {
        if (LevelObjects::Models::Common::OutPort* port = mPort.get()) port->RemovePort(&mListener);
    }

private:
    Host::Ref<LevelObjects::Models::Common::OutPort> mPort;
    LevelObjects::Models::Common::PortListener& mListener;
};

// Turns a pointer argument into a reference or throws with the argument's name. In a coroutine the
// exception belongs to the routine; in a plain function such as SetActive it leaves the call
// itself.
template <class T> T& Required(T* object, const char* what) {
    if (object == nullptr) throw Nodus::ArgumentNullException(what);
    return *object;
}

} // namespace LevelLogicExtensionDetail

using namespace LevelLogicExtensionDetail;

LevelLogicExtension::LevelLogicExtension() = default;

// Callbacks such as those of IntroLevel1 capture the script, so ports must not keep them past its
// life. After an earlier StopListening the list is empty and this does nothing.
LevelLogicExtension::~LevelLogicExtension() {
    StopListening();
}

// The port gets a raw pointer while the script owns the listener. A listener has its own
// allocation, so its address holds when mListeners grows, even when a running callback calls
// ListenTo, as in IntroLevel2.
void LevelLogicExtension::ListenTo(OutPort* port, std::function<void()> high) {
    OutPort& watched = Required(port, "port");
    auto listener = std::make_unique<LevelObjects::Models::Common::PortListener>(
        LevelObjects::Models::Common::PortListener::High(std::move(high)));
    watched.AddPort(listener.get());
    mListeners.emplace_back(Host::Ref<OutPort>(&watched), std::move(listener));
}

void LevelLogicExtension::ListenToLabel(
    OutPort* port, std::function<void(const LevelObjects::Models::Common::PortArgument&)> highLabel) {
    OutPort& watched = Required(port, "port");
    auto listener = std::make_unique<LevelObjects::Models::Common::PortListener>(
        LevelObjects::Models::Common::PortListener::HighLabel(std::move(highLabel)));
    watched.AddPort(listener.get());
    mListeners.emplace_back(Host::Ref<OutPort>(&watched), std::move(listener));
}

// Ports let go of the listeners first, as clear() destroys them. A port that died earlier is
// skipped through its Ref.
void LevelLogicExtension::StopListening() {
    for (auto& [port, listener] : mListeners)
        if (OutPort* live = port.get()) live->RemovePort(listener.get());
    mListeners.clear();
}

// The name comes from the engine's class table, with the base name as a fallback for a class not
// found there. Log lines and observer reports are tagged with it.
std::string LevelLogicExtension::ScriptName() const {
    const Host::ClassInfo* info = Host::Engine::Current().classes().ClassOf(*this);
    return info != nullptr ? info->name() : std::string("LevelLogicExtension");
}

// The caller collects the names of its unset references; no field is inspected here. With
// {"Gate1", "Hero"} two errors are logged and the result is false, with an empty list it is true.
bool LevelLogicExtension::AllReferencesSet(const std::vector<std::string>& unset) const {
    for (const std::string& name : unset)
        Host::LogError(ScriptName() + ": " + name + " is not set; the script does nothing.");
    return unset.empty();
}

Core::GameContext& LevelLogicExtension::Game() const {
    if (mLevel == nullptr) throw Nodus::InvalidOperationException("The level script has no level.");
    return mLevel->World().Game();
}

// The name is copied into a string because the routine can outlive the call that passed the view.
// The scene moves into Named, whose frame then owns it.
Host::RoutineHandle LevelLogicExtension::StartScene(std::string_view name, Host::Routine scene) {
    return StartRoutine(Named(std::string(name), std::move(scene)));
}

// Takes both arguments by value so they live in the coroutine frame. End() is reached when the
// awaited routine finished normally; otherwise the watch reports a stop.
Host::Routine LevelLogicExtension::Named(std::string name, Host::Routine routine) {
    RoutineWatch watch(mLevel, ScriptName(), std::move(name));
    co_await std::move(routine);
    watch.End();
}

// The point keeps a function that makes the routine, so a call to it gives a fresh one. The script
// is held through a Ref and looked up at that moment: while it exists, its dialog runs inside
// Named and the observer hears of it.
void LevelLogicExtension::SetDialogProcess(TalkWithNpcModel& point, std::string_view name,
                                           std::function<Host::Routine()> dialog, const Nodus::GuidEx& completes) {
    point.DialogProcess = {
        [script = Host::Ref<LevelLogicExtension>(this), name = std::string(name),
         dialog = std::move(dialog)]() -> Host::Routine {
            LevelLogicExtension* owner = script.get();
            return owner != nullptr ? owner->Named(name, dialog()) : dialog();
        },
        completes};
    if (Gameplay::IScriptObserver* observer = ObserverOf(mLevel))
        observer->OnTalkOffer(ScriptName(), point.sceneObject().name(), name, completes);
}

bool LevelLogicExtension::Observed() const {
    return ObserverOf(mLevel) != nullptr;
}

void LevelLogicExtension::TellState(std::string_view state) const {
    if (Gameplay::IScriptObserver* observer = ObserverOf(mLevel)) observer->OnScriptState(ScriptName(), state);
}

void LevelLogicExtension::ClearDialogProcess(TalkWithNpcModel& point) {
    point.DialogProcess = {};
    if (Gameplay::IScriptObserver* observer = ObserverOf(mLevel))
        observer->OnTalkOffer(ScriptName(), point.sceneObject().name(), {}, Nodus::GuidEx::Empty);
}

void LevelLogicExtension::SpeakLine(ISpeechActor& actor, const Nodus::GuidEx& textId) const {
    if (Effects::BubbleSpeakEffect* bubble = actor.GetSpeakEffect())
        bubble->Activate(Game().Texts().GetText(textId));
}

void LevelLogicExtension::TellSpeech(bool dialog, ISpeechActor* actor, const Nodus::GuidEx& textId) const {
    Gameplay::IScriptObserver* observer = ObserverOf(mLevel);
    if (observer == nullptr) return;
    if (dialog)
        observer->OnDialog(ActorName(actor), textId);
    else
        observer->OnMonolog(ActorName(actor), textId);
}

Host::Routine LevelLogicExtension::ShowDialog(ISpeechActor* actor, Nodus::GuidEx textId) {
    ISpeechActor& speaker = Required(actor, "actor");
    Gameplay::IDialogLayer& dialogs = Dialogs();
    // Held as a Ref across the wait, since the bubble may be destroyed before the dialog closes.
    const Host::Ref<Effects::BubbleSpeakEffect> bubble(speaker.GetSpeakEffect());
    SpeakLine(speaker, textId);
    TellSpeech(true, actor, textId);
    co_await dialogs.ShowDialog(textId, speaker.GetColor(), speaker.GetSpeechAnchor());
    if (Effects::BubbleSpeakEffect* speaking = bubble.get()) speaking->Stop();
}

// The two-argument call picks the plain overload, which shows the window at once and returns it. A
// delay of 2.0 keeps it up for two seconds, then HideMonolog takes that same window down.
Host::Routine LevelLogicExtension::ShowMonolog(ISpeechActor* actor, Nodus::GuidEx textId, float delay) {
    Gameplay::IDialogWindow* monolog = ShowMonolog(actor, textId);
    co_await Host::WaitForSeconds{delay};
    HideMonolog(monolog);
}

Host::Routine LevelLogicExtension::ShowTransferItem(ISpeechActor* from, ISpeechActor* to, Nodus::GuidEx itemId) {
    ISpeechActor& giver = Required(from, "from");
    ISpeechActor& receiver = Required(to, "to");
    Gameplay::IDialogLayer& dialogs = Dialogs();
    if (Gameplay::IScriptObserver* observer = ObserverOf(mLevel))
        observer->OnHandOver(ActorName(from), ActorName(to), itemId);
    co_await dialogs.TransferAnItem(giver.GetSpeechAnchor(), receiver.GetSpeechAnchor(), itemId, 1.0f);
}

// Wraps the engine's wait in a Routine, so it can be returned, as PlayAnimation does, or put in a
// RoutinesQueue.
Host::Routine LevelLogicExtension::Wait(float seconds) {
    co_await Host::WaitForSeconds{seconds};
}

// Checks a flag once a frame, so several signals between two checks count as one. The hold is
// declared last and so destroyed first, which takes the listener off the port before the listener
// and the flag die.
Host::Routine LevelLogicExtension::WaitSignal(OutPort* port) {
    OutPort& watched = Required(port, "port");
    bool signalled = false;
    LevelObjects::Models::Common::PortListener listener(
        LevelObjects::Models::Common::PortListener::High([&signalled] { signalled = true; }));
    const SignalHold hold(watched, listener);
    while (!signalled) co_await Host::NextFrame{};
}

// The one-frame delay comes even with an empty action, which then does nothing else.
Host::Routine LevelLogicExtension::ExecuteAction(std::function<void()> action) {
    co_await Host::NextFrame{};
    if (action) action();
}

// The frame owns the vector, so routines not yet reached are dropped with the queue. One is
// awaited to its end before the next; an empty list finishes without waiting.
Host::Routine LevelLogicExtension::RoutinesQueue(std::vector<Host::Routine> routines) {
    for (Host::Routine& routine : routines) co_await std::move(routine);
}

// Checks the actor alone and passes the other arguments on unchanged; the step ends when the
// actor's own routine does. The four wrappers below work the same way.
Host::Routine LevelLogicExtension::MoveTo(LevelObjects::Models::Common::IMoveTo* actor,
                                          LevelObjects::Models::Common::PositionedModel* finish,
                                          Nodus::Vector2f offset, float tolerance) {
    co_await Required(actor, "actor").MoveTo(finish, offset, tolerance);
}

Host::Routine LevelLogicExtension::RotateTo(LevelObjects::Models::Common::IRotateTo* actor, Nodus::Flip2 side) {
    co_await Required(actor, "actor").RotateTo(side);
}

Host::Routine LevelLogicExtension::PushButton(LevelObjects::Models::Common::IPushButton* actor,
                                              LevelObjects::Models::Static::Interactive::ButtonModel* button) {
    co_await Required(actor, "actor").PushButton(button);
}

Host::Routine LevelLogicExtension::InsertKey(LevelObjects::Models::Common::IInsertKey* actor,
                                             LevelObjects::Models::Static::Interactive::KeyholeModel* keyhole) {
    co_await Required(actor, "actor").InsertKey(keyhole);
}

Host::Routine LevelLogicExtension::EnterTheDoor(LevelObjects::Models::Common::IEnterTheDoor* actor,
                                                LevelObjects::Models::Portals::DoorModelEx* door) {
    co_await Required(actor, "actor").EnterTheDoor(door);
}

// Not a coroutine: the clip starts during the call, and the returned routine merely waits out its
// length. So IntroLevel1 can discard the result of Shot0 and the shot still plays; awaiting a
// 3-second clip takes 3 seconds.
Host::Routine LevelLogicExtension::PlayAnimation(Host::Animation* animation, const Host::AnimationClip* clip) {
    const Host::AnimationClip& played = Required(clip, "clip");
    Required(animation, "animation").Play(played.name());
    return Wait(played.length);
}

// The tolerant version: a missing animation or clip is logged under the field's name and the
// routine ends at once, letting the scene go on. The two-argument version throws instead.
Host::Routine LevelLogicExtension::PlayAnimation(Host::Animation* animation, const Host::AnimationClip* clip,
                                                 std::string fieldName) {
    if (animation == nullptr || clip == nullptr) {
        Host::LogError("Animation clip '" + fieldName + "' not found");
        co_return;
    }
    co_await PlayAnimation(animation, clip);
}

// Returns without waiting; the caller decides when to hide the window and has to pass it to
// HideMonolog.
Gameplay::IDialogWindow* LevelLogicExtension::ShowMonolog(ISpeechActor* actor, const Nodus::GuidEx& textId) {
    ISpeechActor& speaker = Required(actor, "actor");
    Gameplay::IDialogLayer& dialogs = Dialogs();
    SpeakLine(speaker, textId);
    TellSpeech(false, actor, textId);
    return dialogs.ShowMonolog(textId, speaker.GetColor(), speaker.GetSpeechAnchor());
}

void LevelLogicExtension::HideMonolog(Gameplay::IDialogWindow* monolog) {
    Dialogs().HideWindow(monolog);
}

void LevelLogicExtension::SetActive(LevelObjects::Models::Common::IActive* object, bool active) {
    Required(object, "object").SetActive(active);
}

// A null model or a script without a level is ignored here, unlike in the steps that throw.
void LevelLogicExtension::QueueDestruction(Model* model) {
    if (model != nullptr && mLevel != nullptr) mLevel->DestroyObject(model);
}

// Nothing here ends the letterbox by itself, so a scene has to pair this with SetViewModeGame.
void LevelLogicExtension::SetViewModeDialog() {
    Gameplay::ILevelInterface* part = mLevel != nullptr ? mLevel->InterfacePart() : nullptr;
    if (part == nullptr) throw Nodus::InvalidOperationException("The level has no interface part.");
    part->ChangeViewMode(Gameplay::PlayViewMode::LetterBox);
}

void LevelLogicExtension::SetViewModeGame() {
    Gameplay::ILevelInterface* part = mLevel != nullptr ? mLevel->InterfacePart() : nullptr;
    if (part == nullptr) throw Nodus::InvalidOperationException("The level has no interface part.");
    part->ChangeViewMode(Gameplay::PlayViewMode::Normal);
}

// The override is filed under the script as its key, by which InputOn finds it again. Without a
// hero or an input part nothing happens.
void LevelLogicExtension::InputOff() {
    HeroModel* hero = mLevel != nullptr ? mLevel->Hero() : nullptr;
    if (hero != nullptr && hero->InputPart != nullptr) hero->InputPart->OverrideEnableState(false, this);
}

void LevelLogicExtension::InputOn() {
    HeroModel* hero = mLevel != nullptr ? mLevel->Hero() : nullptr;
    if (hero == nullptr || hero->InputPart == nullptr) return;
    // Two overlapping scenes of one script share its entry: the first InputOn has taken it already.
    if (!hero->InputPart->HasOverrideEnableState(this)) {
        Host::LogWarning(ScriptName() + ": InputOn without an input override of the script.");
        return;
    }
    hero->InputPart->StopOverrideEnableState(this);
}

void LevelLogicExtension::BeginCustomInteraction(HeroModel* hero) {
    Required(hero, "hero").BeginCustomInteraction(nullptr);
}

void LevelLogicExtension::EndCustomInteraction(HeroModel* hero) {
    Required(hero, "hero").EndCustomInteraction(nullptr);
}

void LevelLogicExtension::AttachCamera(Host::Transform* target) {
    CameraObserver().Attach(target);
}

void LevelLogicExtension::DetachCamera() {
    CameraObserver().Detach();
}

void LevelLogicExtension::CameraLookAt(Host::Transform* target, bool smooth) {
    CameraObserver().LookAt(target, smooth);
}

// A Ref whose model is gone gives a null target, which makes this the same call as
// ResetCameraLookAt.
void LevelLogicExtension::CameraLookAt(const Host::Ref<Model>& model, bool smooth) {
    Model* target = model.get();
    CameraObserver().LookAt(target != nullptr ? &target->transform() : nullptr, smooth);
}

void LevelLogicExtension::ResetCameraLookAt(bool smooth) {
    CameraObserver().LookAt(nullptr, smooth);
}

void LevelLogicExtension::CameraResetAccumulatedParams(bool smooth) {
    CameraObserver().ResetAccumulatedParams(smooth);
}

void LevelLogicExtension::StopAnimation(Host::Animation* animation) {
    Required(animation, "animation").Stop();
}

void LevelLogicExtension::ShowConsole() {
    Console().Show();
}

void LevelLogicExtension::WriteConsoleLine(const Nodus::GuidEx& textId) {
    Console().WriteLine(textId);
    if (Gameplay::IScriptObserver* observer = ObserverOf(mLevel)) observer->OnConsoleLine(textId);
}

void LevelLogicExtension::PlayConsoleCompleteSound() {
    Console().PlayCompleteSound();
}

// Not a coroutine: a missing console throws at the call, before there is anything to await.
Host::Routine LevelLogicExtension::WaitConsoleUserActionAndHide() {
    return Console().WaitUserActionAndHide();
}

// The check covers an unset LoadLevel callback as well as a missing level. The observer is told
// before the load is asked for.
void LevelLogicExtension::LoadLevel(const Nodus::GuidEx& levelId) {
    if (mLevel == nullptr || !mLevel->Services().LoadLevel)
        throw Nodus::InvalidOperationException("The level cannot load another level.");
    if (Gameplay::IScriptObserver* observer = ObserverOf(mLevel)) observer->OnLevelLoad(levelId);
    mLevel->Services().LoadLevel(levelId);
}

// A missing level, interface part or console ends in the same exception, as null is carried down
// the chain. ScreenFade and Dialogs follow this pattern.
Gameplay::IGameConsole& LevelLogicExtension::Console() const {
    const Gameplay::ILevelInterface* part = mLevel != nullptr ? mLevel->InterfacePart() : nullptr;
    Gameplay::IGameConsole* console = part != nullptr ? part->Console() : nullptr;
    if (console == nullptr) throw Nodus::InvalidOperationException("The level has no console.");
    return *console;
}

Gameplay::IScreenFade& LevelLogicExtension::ScreenFade() const {
    const Gameplay::ILevelInterface* part = mLevel != nullptr ? mLevel->InterfacePart() : nullptr;
    Gameplay::IScreenFade* fade = part != nullptr ? part->ScreenFade() : nullptr;
    if (fade == nullptr) throw Nodus::InvalidOperationException("The level has no darkness effect.");
    return *fade;
}

// Returns null instead of throwing, so a scene has to test the result before it changes the
// volume, as both intros do.
Gameplay::IMusicVolume* LevelLogicExtension::Music() const {
    return mLevel != nullptr ? mLevel->Services().MusicVolume() : nullptr;
}

Gameplay::IDialogLayer& LevelLogicExtension::Dialogs() const {
    const Gameplay::ILevelInterface* part = mLevel != nullptr ? mLevel->InterfacePart() : nullptr;
    Gameplay::IDialogLayer* dialogs = part != nullptr ? part->Dialogs() : nullptr;
    if (dialogs == nullptr) throw Nodus::InvalidOperationException("The level has no dialog layer.");
    return *dialogs;
}

CameraObserverPart& LevelLogicExtension::CameraObserver() const {
    const CameraLevelPart* part = mLevel != nullptr ? mLevel->CameraPart() : nullptr;
    if (part == nullptr || part->Observer == nullptr)
        throw Nodus::InvalidOperationException("The level has no camera observer.");
    return *part->Observer;
}

// Content knows the field as "Level" although the member is mLevel, so renaming the member leaves
// content untouched while changing the string does not.
void LevelLogicExtension::Declare(ClassTable& table) {
    table.Class<LevelLogicExtension>("LevelLogicExtension").Field("Level", &LevelLogicExtension::mLevel);
}

} // namespace Assets::Scripts::Core::LevelsLogic
