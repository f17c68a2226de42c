#pragma once

#include "host/core/Fwd.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Host {

struct EngineOptions {
    // Root of the content: scenes/, templates/ and named assets. Empty: "content" in the working folder.
    std::filesystem::path contentFolder;
    // The per-user data folder. Empty: a folder named after the identifier in the system's temp folder.
    std::filesystem::path dataFolder;
    std::string platformName = "Headless";
    std::string identifier = "com.cogmire.game";
    std::string version = "0.1.0";
    // The device's locale, whose language is the application's system language ("de_DE.UTF-8": German).
    // Unset: the process's own (ProcessMessagesLocale), so the tests that care set it.
    std::optional<std::string> locale;
    int screenWidth = 1920;
    int screenHeight = 1080;
    bool fullScreen = true;
    // Length of one simulated frame in seconds.
    float frameLength = 1.0f / 60.0f;
    int workerThreads = 2;
    // The devices a desktop or phone has: a keyboard, a mouse, a gamepad and a touch screen, in that order.
    bool standardInputDevices = true;
};

// The host's whole run-time state: log, platform facts, time, input and its axes, loop, type registry,
// resources, scenes, component lifecycle, routines, tasks, the debug interface and the trigger contacts. One engine exists at a time on a thread, the thread that
// made it, and is reached there through Current(), so host calls made by components (Destroy, Instantiate,
// the clock) need no engine argument; tests make one per fixture, which gives every test fresh state. Two
// threads may each run an engine of their own. All of an engine belongs to its thread except the log, which
// its worker threads may use: they see it as their current engine.
// Declared here, naming its modules only, so that any module can reach the running engine; composed in
// host/engine, the one folder that knows every module.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The calling thread's engine; throws logic_error when it has none.
    static Engine& Current();
    static Engine* TryCurrent();
    // The calling thread's engine, else the only engine of the process, else none: where a thread of its
    // own (not an engine's worker) logs.
    static Engine* TrySole();

    const EngineOptions& options() const { return mOptions; }
    Logger& log() { return *mLog; }
    Application& application() { return *mApplication; }
    Screen& screen() { return *mScreen; }
    DataFolder& dataFolder() { return *mDataFolder; }
    Time& time() { return *mTime; }
    InputSystem& input() { return *mInput; }
    Loop& loop() { return *mLoop; }
    ClassTable& classes() { return *mClasses; }
    Resources& resources() { return *mResources; }
    SceneManager& scenes() { return *mScenes; }
    Lifecycle& lifecycle() { return *mLifecycle; }
    RoutineScheduler& routines() { return *mRoutines; }
    TaskScheduler& tasks() { return *mTasks; }
    DebugGui& gui() { return *mGui; }
    InputAxes& axes() { return *mAxes; }
    TriggerContacts& triggers() { return *mTriggers; }
    SceneObservers& sceneObservers() { return *mSceneObservers; }
    // For an observer that may outlive the engine: it removes itself only while the engine lives.
    std::weak_ptr<SceneObservers> sceneObserversHandle() const { return mSceneObservers; }

    // What the scene graph (host/core) and content need of the modules above them, forwarded so that
    // those folders include none of them.
    Scene* activeScene() const;
    Scene* GetSceneByName(std::string_view name) const;
    RoutineHandle StartRoutine(SceneComponent& owner, Routine routine);
    void StopRoutine(const SceneComponent& owner, RoutineHandle handle);
    void StopAllRoutines(const SceneComponent& owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    void LogError(std::string_view message);
    void LogException(std::exception_ptr error, const Object* context);
    // A box collider taking part in trigger contacts, or leaving them.
    void AddCollider(BoxCollider& collider);
    void RemoveCollider(BoxCollider& collider);

private:
    friend class TaskScheduler;
    // For the engine's worker threads.
    static void SetCurrentOfThread(Engine* engine);

    EngineOptions mOptions;
    std::unique_ptr<Logger> mLog;
    std::unique_ptr<Application> mApplication;
    std::unique_ptr<Screen> mScreen;
    std::unique_ptr<DataFolder> mDataFolder;
    std::unique_ptr<Time> mTime;
    std::unique_ptr<InputSystem> mInput;
    std::unique_ptr<ClassTable> mClasses;
    std::unique_ptr<RoutineScheduler> mRoutines;
    std::unique_ptr<Lifecycle> mLifecycle;
    std::unique_ptr<TaskScheduler> mTasks;
    std::unique_ptr<Resources> mResources;
    std::unique_ptr<SceneManager> mScenes;
    std::unique_ptr<Loop> mLoop;
    std::unique_ptr<DebugGui> mGui;
    std::unique_ptr<InputAxes> mAxes;
    std::unique_ptr<TriggerContacts> mTriggers;
    std::shared_ptr<SceneObservers> mSceneObservers;
};

} // namespace Host
