#pragma once

#include "support/HeroFixture.h"
#include "support/LevelDriver.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/IScriptObserver.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/levelslogic/LevelLogicExtension.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/game/UITextWindow.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/common/ISpeechActor.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "host/audio/AudioSource.h"
#include "host/engine/Loop.h"
#include "host/time/Time.h"
#include "nodus/base/Exceptions.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ScriptTests {

namespace Core = Assets::Scripts::Core;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace UI = Core::UI;
using Nodus::GuidEx;

// A script whose steps the tests take: the toolkit with every step in reach.
class StepScript : public Core::LevelsLogic::LevelLogicExtension {
public:
    using LevelLogicExtension::AttachCamera;
    using LevelLogicExtension::CameraLookAt;
    using LevelLogicExtension::ClearDialogProcess;
    using LevelLogicExtension::DestroyObject;
    using LevelLogicExtension::ExecuteAction;
    using LevelLogicExtension::InputOff;
    using LevelLogicExtension::InputOn;
    using LevelLogicExtension::MoveTo;
    using LevelLogicExtension::Named;
    using LevelLogicExtension::PlayAnimation;
    using LevelLogicExtension::ResetCameraLookAt;
    using LevelLogicExtension::RoutinesQueue;
    using LevelLogicExtension::SetDialogProcess;
    using LevelLogicExtension::SetViewModeDialog;
    using LevelLogicExtension::SetViewModeGame;
    using LevelLogicExtension::ShowDialog;
    using LevelLogicExtension::ShowMonolog;
    using LevelLogicExtension::ShowTransferItem;
    using LevelLogicExtension::StartScene;
    using LevelLogicExtension::Wait;
    using LevelLogicExtension::WaitSignal;
    using LevelLogicExtension::CameraObserver;

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<StepScript, LevelLogicExtension>("StepScript");
    }
};

// A speaking character of the tests, with a bubble when asked for: the bubble's talk sound shows whether it
// speaks.
class Speaker : public Host::SceneComponent, public Common::ISpeechActor {
public:
    Host::Transform* Mouth = nullptr;
    Assets::Scripts::Effects::BubbleSpeakEffect* Bubble = nullptr;

    Host::Transform* GetSpeechAnchor() override { return Mouth; }
    Assets::Scripts::Effects::BubbleSpeakEffect* GetSpeakEffect() override { return Bubble; }
    Host::Color GetColor() const override { return {0.1f, 0.2f, 0.3f, 1.0f}; }
    Host::Routine MakeSomething(Common::SpeechActorActions, const void*) override {
        throw Nodus::NotImplementedException();
    }
};

// What the level's scripts told, one line each: "<script> <routine> started|ended|stopped",
// "<script> talk <point> <routine> <key>", "dialog|monolog <speaker> <id>", "hand-over <from> <to> <item>",
// "console <id>", "load <level>", "<script>: <state>".
class ScriptLog : public Core::Gameplay::IScriptObserver {
public:
    std::vector<std::string> Lines;

    void OnRoutine(std::string_view script, std::string_view routine, RoutineEvent event) override {
        const char* what = event == RoutineEvent::Started ? "started" : event == RoutineEvent::Ended ? "ended" : "stopped";
        Lines.push_back(fmt::format("{} {} {}", script, routine, what));
    }
    void OnTalkOffer(std::string_view script, std::string_view point, std::string_view routine,
                     const GuidEx& key) override {
        Lines.push_back(fmt::format("{} talk {} {} {}", script, point, routine.empty() ? "-" : routine, key.ToString()));
    }
    void OnDialog(std::string_view speaker, const GuidEx& textId) override {
        Lines.push_back(fmt::format("dialog {} {}", speaker, textId.ToString()));
    }
    void OnMonolog(std::string_view speaker, const GuidEx& textId) override {
        Lines.push_back(fmt::format("monolog {} {}", speaker, textId.ToString()));
    }
    void OnHandOver(std::string_view giver, std::string_view receiver, const GuidEx& itemId) override {
        Lines.push_back(fmt::format("hand-over {} {} {}", giver, receiver, itemId.ToString()));
    }
    void OnConsoleLine(const GuidEx& textId) override { Lines.push_back("console " + textId.ToString()); }
    void OnLevelLoad(const GuidEx& levelId) override { Lines.push_back("load " + levelId.ToString()); }
    void OnCodeDisplays(std::string_view digits) override { Lines.push_back(fmt::format("code displays {}", digits)); }
    void OnScriptState(std::string_view script, std::string_view state) override {
        Lines.push_back(fmt::format("{}: {}", script, state));
    }
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

// The hero room of the content, up, with a step script under its level, its script log, and frames of one
// fixed step each.
class ScriptTest : public HeroTests::HeroTest {
protected:
    ScriptTest() {
        Assets::Scripts::ClassTable table(engine.classes());
        StepScript::Declare(table);
        engine.loop().SetFrameLength(Nodus::Step::DeltaTime);
    }
    // The log goes before the level's objects: nothing may tell it afterwards.
    ~ScriptTest() override {
        if (script != nullptr) script->StopAllRoutines();
        if (level != nullptr) level->World().SetScriptObserver(nullptr);
        TearDownLevel();
    }

    // Loads the room and puts the script and the test's speaker under the level; objects placed before Wake
    // come up with the level.
    void Prepare() {
        Load();
        script = Host::SceneObject::Create("Script", &level->transform())->AddComponent<StepScript>();
        script->SetLevel(level);
        level->World().SetScriptObserver(&log);
        speaker = &MakeSpeaker("Speaker", false);
    }
    void Wake() {
        level->ManualAwake();
        Host::SceneObject::Create("Driver", &level->transform())->AddComponent<LevelTests::LevelDriver>()->Target = level;
    }
    void Start() {
        Prepare();
        Wake();
    }

    template <class T> T& Place(const std::string& path, const std::string& name, float x, float y) {
        return LevelTests::PlaceTemplate<T>(engine, *level, path, name, x, y);
    }

    Speaker& MakeSpeaker(const std::string& name, bool withBubble) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &level->transform());
        auto* made = object->AddComponent<Speaker>();
        made->Mouth = &Host::SceneObject::Create("Mouth", &object->transform())->transform();
        if (withBubble) {
            made->Bubble = Host::SceneObject::Create("Bubble", &object->transform())
                               ->AddComponent<Assets::Scripts::Effects::BubbleSpeakEffect>();
            made->Bubble->sceneObject().AddComponent<Host::AudioSource>()->clip = &mTalk;
            made->Bubble->Talk =
                made->Bubble->sceneObject().AddComponent<Assets::Scripts::Effects::AudioSourceExtended>();
        }
        return *made;
    }

    UI::UIGamePanel& GamePanel() const { return *level->UIPart()->GamePanel; }
    // The text ids of the speech windows shown now, oldest first, with "transfer" for a hand-over window.
    std::vector<std::string> Windows() const {
        std::vector<std::string> shown;
        for (UI::UIWindow* window : GamePanel().DialogPart->Windows()) {
            if (auto* speech = dynamic_cast<UI::UISpeechWindow*>(window))
                shown.push_back(speech->TextId().ToString());
            else
                shown.push_back("transfer");
        }
        return shown;
    }
    // The player's next activity, as a started action the play screen hears.
    void Act() { GamePanel().OnInputActionStarted(Core::Input::InputAction::Jump); }

    void Frames(int count) { RunFrames(count); }
    // Frames until the condition holds, at most the count; the frames it took, or -1.
    template <class Condition> int FramesUntil(Condition condition, int count = 1000) {
        for (int i = 0; i < count; ++i) {
            if (condition()) return i;
            RunFrames(1);
        }
        return condition() ? count : -1;
    }
    double GameTime() { return engine.time().timeAsDouble(); }

    StepScript* script = nullptr;
    Speaker* speaker = nullptr;
    ScriptLog log;

private:
    // The babble of the bubbles.
    StartupTests::TestClip mTalk{3.0f};
};

// What a card reader may be handed, with the first of the room's two cards read or not beforehand (the last is
// read): only the last card, all of its kind read, earns the reader's achievement.
struct CardCase {
    const char* name;
    Common::PortArgument argument;
    bool firstRead;
    bool master;
};
inline std::vector<CardCase> CardCases(const GuidEx& last) {
    return {
        {"a number", std::int32_t{7}, true, false},
        {"a text", std::string(last.ToString()), true, false},
        {"nothing", std::monostate{}, true, false},
        {"no card of the room", GuidEx("0123456789abcdef0123456789abcdef"), true, false},
        {"the card with one still unread", last, false, false},
        {"the last unread card", last, true, true},
    };
}

// A text id in the form the log writes it.
inline std::string TextId(const char* digits) {
    return GuidEx(digits).ToString();
}

// A room of the content with its script, woken and run frame by frame with a step per frame, its scripts told
// to the log.
class RoomScriptTest : public StartupTests::LevelStartupTest {
protected:
    RoomScriptTest() { engine.loop().SetFrameLength(Nodus::Step::DeltaTime); }
    ~RoomScriptTest() override {
        if (level != nullptr) level->World().SetScriptObserver(nullptr);
    }

    static Core::ProgressManager& Progress() { return Core::GameContext::Current().Progress(); }

    // Wakes the room; a run that has had a play level before is not its first start.
    void Up(const std::string& room, bool firstStart) {
        LoadLevel(room);
        if (!firstStart) Progress().SetFirstStart();
        level->World().SetScriptObserver(&log);
        level->ManualAwake();
        Host::SceneObject::Create("Driver", &level->transform())->AddComponent<LevelTests::LevelDriver>()->Target = level;
        hero = level->Hero();
    }

    UI::UIGamePanel& GamePanel() const { return *level->UIPart()->GamePanel; }
    float Seconds() { return level->Step()->Time(); }
    // Frames until the level's own time reaches the seconds.
    void PlayTo(float seconds) {
        while (Seconds() < seconds) RunFrames(1);
    }
    // Frames until the log has a line, at most the seconds of level time; the time it came at, or -1.
    float UntilLogged(float seconds) {
        const float until = Seconds() + seconds;
        while (log.Lines.empty() && Seconds() < until) RunFrames(1);
        return log.Lines.empty() ? -1.0f : Seconds();
    }
    // The player's next activity, as a started action the play screen hears.
    void Act() { GamePanel().OnInputActionStarted(Core::Input::InputAction::Jump); }

    ScriptLog log;
    Core::Gameplay::Level::HeroModel* hero = nullptr;
};

} // namespace ScriptTests
