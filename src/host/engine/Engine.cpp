/*
 * Builds the host's services in dependency order, tears them down in a chosen order, and forwards
 * the engine's public calls to the service that does the work. Two records tell code which engine
 * it belongs to: a pointer per thread, which the constructor sets and the destructor clears, and a
 * process-wide count behind a mutex, for threads without an engine. Routine calls go to the
 * scheduler, logging to the logger, colliders to the trigger contacts and scene queries to the
 * scene manager.
 */
#include "host/core/Engine.h"

#include "host/content/ClassTable.h"
#include "host/content/Resources.h"
#include "host/core/Lifecycle.h"
#include "host/core/Routine.h"
#include "host/core/SceneObservers.h"
#include "host/debug/DebugGui.h"
#include "host/engine/Loop.h"
#include "host/input/InputAxes.h"
#include "host/physics/TriggerContacts.h"
#include "host/input/Gamepad.h"
#include "host/input/InputSystem.h"
#include "host/input/Keyboard.h"
#include "host/input/Mouse.h"
#include "host/input/Touchscreen.h"
#include "host/platform/Application.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Logger.h"
#include "host/platform/Screen.h"
#include "host/platform/SystemLanguage.h"
#include "host/routines/RoutineScheduler.h"
#include "host/scenes/SceneManager.h"
#include "host/tasks/TaskScheduler.h"
#include "host/time/Time.h"

#include <mutex>
#include <stdexcept>

namespace Host {
namespace {

// Returns a reference to the thread's own pointer, so callers both read and assign through it.
// Other threads don't see the change.
Engine*& CurrentEngine() {
    thread_local Engine* current = nullptr;
    return current;
}

// The engines alive in the process, for threads that have none of their own.
struct LiveEngines {
    // Guards Count and Last together, since engines on different threads may enter and leave at
    // once.
    std::mutex Lock;
    std::size_t Count = 0;
    Engine* Last = nullptr;
};

LiveEngines& Live() {
    static LiveEngines live;
    return live;
}

void Enter(Engine* engine) {
    LiveEngines& live = Live();
    const std::lock_guard lock(live.Lock);
    ++live.Count;
    live.Last = engine;
}

void Leave(Engine* engine) {
    LiveEngines& live = Live();
    const std::lock_guard lock(live.Lock);
    --live.Count;
    if (live.Last == engine) live.Last = nullptr;
}

} // namespace

Engine::Engine(EngineOptions options) : mOptions(std::move(options)) {
    // Stands before the registration and outside the try block, so a refused second engine leaves
    // the first one's pointer and count untouched.
    if (CurrentEngine() != nullptr) throw std::logic_error("Only one engine may exist at a time on a thread.");
    CurrentEngine() = this;
    Enter(this);
    try {
        if (mOptions.contentFolder.empty())
            mOptions.contentFolder = std::filesystem::current_path() / "content";
        if (mOptions.dataFolder.empty())
            mOptions.dataFolder = std::filesystem::temp_directory_path() / mOptions.identifier;
        mLog = std::make_unique<Logger>();
        mDataFolder = std::make_unique<DataFolder>(mOptions.dataFolder);
        // Settled before the application is built, which dereferences the locale; a locale given
        // in the options wins.
        if (!mOptions.locale) mOptions.locale = ProcessMessagesLocale();
        mApplication = std::make_unique<Application>(mOptions.platformName, mOptions.identifier,
                                                     mOptions.version, mDataFolder->path().string(),
                                                     SystemLanguageOfLocale(*mOptions.locale));
        mScreen = std::make_unique<Screen>(mOptions.screenWidth, mOptions.screenHeight, mOptions.fullScreen);
        mTime = std::make_unique<Time>();
        mInput = std::make_unique<InputSystem>();
        mAxes = std::make_unique<InputAxes>();
        mGui = std::make_unique<DebugGui>();
        mTriggers = std::make_unique<TriggerContacts>(*this);
        mSceneObservers = std::make_shared<SceneObservers>();
        if (mOptions.standardInputDevices) {
            mInput->AddDevice<Keyboard>();
            mInput->AddDevice<Mouse>();
            mInput->AddDevice<Gamepad>();
            mInput->AddDevice<Touchscreen>();
        }
        mClasses = std::make_unique<ClassTable>();
        mRoutines = std::make_unique<RoutineScheduler>(*mLog);
        mLifecycle = std::make_unique<Lifecycle>(*this);
        // Holds references to the clock and the log, so both must exist by now.
        mTasks = std::make_unique<TaskScheduler>(*mTime, *mLog, mOptions.workerThreads);
        mResources = std::make_unique<Resources>(*this, mOptions.contentFolder);
        mScenes = std::make_unique<SceneManager>(*this);
        mLoop = std::make_unique<Loop>(*this, mOptions.frameLength);
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the registration is undone
        // here; otherwise this thread could not create another engine.
        Leave(this);
        CurrentEngine() = nullptr;
        throw;
    }
}

Engine::~Engine() {
    // Workers and detached tasks first (they may refer to components), then the scenes with their hooks,
    // then what is left of routines, tasks and content.
    mTasks->Shutdown();
    mScenes->Shutdown();
    // Follows the scenes' shutdown, and comes while routines, tasks and resources still exist.
    mLifecycle->FlushDestroyed();
    mRoutines->Clear();
    mTasks->Clear();
    mResources->Clear();
    // These resets are explicit so that the order doesn't hang on how the members are declared.
    mLoop.reset();
    mScenes.reset();
    mResources.reset();
    // After the content, whose input descriptions leave it as they go.
    mInput.reset();
    mTasks.reset();
    mLifecycle.reset();
    mRoutines.reset();
    // The engine stays current until this point, so hooks run by the teardown on this thread can
    // still call Current().
    Leave(this);
    CurrentEngine() = nullptr;
}

Engine& Engine::Current() {
    Engine* engine = CurrentEngine();
    if (!engine) throw std::logic_error("There is no engine.");
    return *engine;
}

Engine* Engine::TryCurrent() {
    return CurrentEngine();
}

// A thread's own engine wins, without taking the lock. Otherwise an engine is returned only when
// exactly one is alive: with two, the choice would be ambiguous and the result is null. The lock
// covers the choice alone and doesn't keep the engine alive afterwards.
Engine* Engine::TrySole() {
    if (Engine* engine = CurrentEngine()) return engine;
    LiveEngines& live = Live();
    const std::lock_guard lock(live.Lock);
    return live.Count == 1 ? live.Last : nullptr;
}

// Changes only the calling thread's pointer, not the count of live engines. Null detaches the
// thread, after which Current() throws there.
void Engine::SetCurrentOfThread(Engine* engine) {
    CurrentEngine() = engine;
}

Scene* Engine::activeScene() const {
    return mScenes->activeScene();
}

Scene* Engine::GetSceneByName(std::string_view name) const {
    return mScenes->GetSceneByName(name);
}

RoutineHandle Engine::StartRoutine(SceneComponent& owner, Routine routine) {
    return mRoutines->Start(owner, std::move(routine));
}

void Engine::StopRoutine(const SceneComponent& owner, RoutineHandle handle) {
    mRoutines->Stop(owner, handle);
}

void Engine::StopAllRoutines(const SceneComponent& owner) {
    mRoutines->StopAll(owner);
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
    return mRoutines->IsRunning(handle);
}

void Engine::LogError(std::string_view message) {
    mLog->LogError(message);
}

void Engine::LogException(std::exception_ptr error, const Object* context) {
    mLog->LogException(std::move(error), context);
}

void Engine::AddCollider(BoxCollider& collider) {
    mTriggers->Add(collider);
}

void Engine::RemoveCollider(BoxCollider& collider) {
    mTriggers->Remove(collider);
}

} // namespace Host
