#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/levelslogic/ILevelListener.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Flip2.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Vector2f.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Host {
class Animation;
class AnimationClip;
} // namespace Host

namespace Assets::Scripts::Core {
class CameraObserverPart;
class GameContext;
namespace Gameplay {
class IDialogLayer;
class IDialogWindow;
class IGameConsole;
class IMusicVolume;
class IScreenFade;
class Level;
} // namespace Gameplay
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::LevelObjects::Models {
namespace Common {
class IActive;
class IEnterTheDoor;
class IInsertKey;
class IMoveTo;
class IPushButton;
class IRotateTo;
class ISpeechActor;
class Model;
class OutPort;
class PortListener;
class PositionedModel;
} // namespace Common
namespace HeroMisc {
class HeroModel;
}
namespace Portals {
class DoorModelEx;
}
namespace Static::Interactive {
class ButtonModel;
class KeyholeModel;
class TalkWithNpcModel;
} // namespace Static::Interactive
} // namespace Assets::Scripts::LevelObjects::Models

namespace Assets::Scripts::Core::LevelsLogic {

// Base of every level script: a component under a play level, told when play starts and when the level is
// torn down, and the toolkit its cut-scenes are written in. A cut-scene is a routine started on the script
// (StartScene) that runs steps strictly in order: waited-for steps are routines it awaits, each a new
// single-use routine holding its arguments (a routine cannot be started twice); immediate steps act at
// once. Waits count the host's scaled time, so a pause holds them.
//
// The HUD, its dialog layer, the camera and the hero are the level's. The script itself is the holder of
// its input override, so it holds at most one entry. What the script runs and says is told to the level's
// script observer, when it has one.
class LevelLogicExtension : public Host::SceneComponent, public virtual ILevelListener {
public:
    using ISpeechActor = LevelObjects::Models::Common::ISpeechActor;
    using Model = LevelObjects::Models::Common::Model;
    using OutPort = LevelObjects::Models::Common::OutPort;
    using HeroModel = LevelObjects::Models::HeroMisc::HeroModel;
    using TalkWithNpcModel = LevelObjects::Models::Static::Interactive::TalkWithNpcModel;

    LevelLogicExtension();
    ~LevelLogicExtension() override;

    Gameplay::Level* Level() const { return mLevel; }
    void SetLevel(Gameplay::Level* level) { mLevel = level; }

    // The level tells its scripts; empty here.
    void OnManagedEnable() override {}
    void OnManagedDisable() override {}

    // The script's class, as the class table names it.
    std::string ScriptName() const;

    static void Declare(ClassTable& table);

protected:
    Core::GameContext& Game() const;

    // The names of the content references a script needs and lacks.
    struct UnsetReferences {
        std::vector<std::string> Names;
        void Need(const void* reference, const char* name) {
            if (reference == nullptr) Names.emplace_back(name);
        }
        // A port the object's template should have made: named only when the object is there.
        void NeedPort(const void* owner, const void* port, const char* name) {
            if (owner != nullptr && port == nullptr) Names.emplace_back(name);
        }
    };
    // Logs each name as unset; true when there is none, so the script may go on.
    bool AllReferencesSet(const std::vector<std::string>& unset) const;

    // Keeps a listener of the port's high signal until StopListening or the script goes.
    void ListenTo(OutPort* port, std::function<void()> high);
    // The same for a high signal with its argument.
    void ListenToLabel(OutPort* port,
                       std::function<void(const LevelObjects::Models::Common::PortArgument&)> highLabel);
    void StopListening();

    // Whether an observer watches the level's scripts: a state worth telling is only put into words then.
    bool Observed() const;
    void TellState(std::string_view state) const;

    // Starts the cut-scene on the script under its name.
    Host::RoutineHandle StartScene(std::string_view name, Host::Routine scene);
    // The routine under a name: the observer hears when it starts and when it ends or is dropped.
    Host::Routine Named(std::string name, Host::Routine routine);
    // Gives the talk point the routine that talking there runs, under its name, and the quest it completes
    // (none: empty); Clear takes both away. The maker is called at each talk; what it makes must not lean on
    // the maker itself, which goes when the point is given another pair, even while its dialog runs.
    void SetDialogProcess(TalkWithNpcModel& point, std::string_view name, std::function<Host::Routine()> dialog,
                          const Nodus::GuidEx& completes = Nodus::GuidEx::Empty);
    void ClearDialogProcess(TalkWithNpcModel& point);

    // Waited-for steps.
    // Shows the line in a dialog window at the actor, with its bubble speaking meanwhile; ends once the
    // window is gone (at least 0.5 s of game time, then the player's next activity).
    Host::Routine ShowDialog(ISpeechActor* actor, Nodus::GuidEx textId);
    // A monolog window for the delay; the bubble is left to end by itself.
    Host::Routine ShowMonolog(ISpeechActor* actor, Nodus::GuidEx textId, float delay);
    // The quest item's icon flies from one actor to the other in 1 s; ends once the player has acted.
    Host::Routine ShowTransferItem(ISpeechActor* from, ISpeechActor* to, Nodus::GuidEx itemId);
    static Host::Routine Wait(float seconds);
    // Ends at the first check after a signal of the port raised once the step has run: signals before are
    // missed. The listener is on the port only while the step runs, dropped or not.
    static Host::Routine WaitSignal(OutPort* port);
    // The action one frame later.
    static Host::Routine ExecuteAction(std::function<void()> action);
    // Each routine after the one before has ended; an empty list ends at once.
    static Host::Routine RoutinesQueue(std::vector<Host::Routine> routines);
    static Host::Routine MoveTo(LevelObjects::Models::Common::IMoveTo* actor,
                                LevelObjects::Models::Common::PositionedModel* finish, Nodus::Vector2f offset,
                                float tolerance = 0.5f);
    static Host::Routine RotateTo(LevelObjects::Models::Common::IRotateTo* actor, Nodus::Flip2 side);
    static Host::Routine PushButton(LevelObjects::Models::Common::IPushButton* actor,
                                    LevelObjects::Models::Static::Interactive::ButtonModel* button);
    static Host::Routine InsertKey(LevelObjects::Models::Common::IInsertKey* actor,
                                   LevelObjects::Models::Static::Interactive::KeyholeModel* keyhole);
    static Host::Routine EnterTheDoor(LevelObjects::Models::Common::IEnterTheDoor* actor,
                                      LevelObjects::Models::Portals::DoorModelEx* door);
    // Plays the clip by its name at once and returns a wait of its length, which the caller may leave
    // unawaited to go on.
    static Host::Routine PlayAnimation(Host::Animation* animation, const Host::AnimationClip* clip);
    // The same from the routine's first step when both are there; otherwise it logs "Animation clip '<field>'
    // not found" and ends at once.
    Host::Routine PlayAnimation(Host::Animation* animation, const Host::AnimationClip* clip,
                                std::string fieldName);

    // Immediate steps.
    // A monolog window at the actor, open until HideMonolog; its bubble speaks the line.
    Gameplay::IDialogWindow* ShowMonolog(ISpeechActor* actor, const Nodus::GuidEx& textId);
    void HideMonolog(Gameplay::IDialogWindow* monolog);
    static void SetActive(LevelObjects::Models::Common::IActive* object, bool active);
    // Queues the referenced object with the level and clears the reference; one gone already is only
    // cleared.
    template <class T> void DestroyObject(Host::Ref<T>& object) {
        QueueDestruction(object.get());
        object.reset();
    }
    void SetViewModeDialog();
    void SetViewModeGame();
    // The hero ignores the player while the script's entry is its newest; a second call keeps one entry.
    void InputOff();
    // Takes the script's entry away; without one it warns and does nothing.
    void InputOn();
    static void BeginCustomInteraction(HeroModel* hero);
    static void EndCustomInteraction(HeroModel* hero);
    void AttachCamera(Host::Transform* target);
    void DetachCamera();
    void CameraLookAt(Host::Transform* target, bool smooth = true);
    // A model gone (none, or destroyed) returns the camera to the hero.
    void CameraLookAt(const Host::Ref<Model>& model, bool smooth = true);
    void ResetCameraLookAt(bool smooth = true);
    void CameraResetAccumulatedParams(bool smooth = true);
    static void StopAnimation(Host::Animation* animation);
    // The play screen's console; each line written is told to the observer.
    void ShowConsole();
    void WriteConsoleLine(const Nodus::GuidEx& textId);
    void PlayConsoleCompleteSound();
    // Waited for: the player's next activity, then the console goes.
    Host::Routine WaitConsoleUserActionAndHide();
    // Asks the application for the level in place of the script's own; told to the observer.
    void LoadLevel(const Nodus::GuidEx& levelId);

    Gameplay::IDialogLayer& Dialogs() const;
    CameraObserverPart& CameraObserver() const;
    Gameplay::IGameConsole& Console() const;
    // The level's own darkness.
    Gameplay::IScreenFade& ScreenFade() const;
    // The application's music player; none when the level was given none.
    Gameplay::IMusicVolume* Music() const;

private:
    void QueueDestruction(Model* model);
    void TellSpeech(bool dialog, ISpeechActor* actor, const Nodus::GuidEx& textId) const;
    // Starts the bubble, if the actor has one, with the line's text.
    void SpeakLine(ISpeechActor& actor, const Nodus::GuidEx& textId) const;

    Gameplay::Level* mLevel = nullptr;
    std::vector<std::pair<Host::Ref<OutPort>, std::unique_ptr<LevelObjects::Models::Common::PortListener>>>
        mListeners;
};

} // namespace Assets::Scripts::Core::LevelsLogic
