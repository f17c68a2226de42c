#pragma once

#include "game/core/GameContext.h"
#include "host/content/Asset.h"
#include "host/content/ClassTable.h"
#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/platform/Logger.h"
#include "host/tasks/Task.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/timers/SmallTimer.h"

#include <exception>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core {

// Base of a definitions asset that the game loads once by its class name and keeps as a single instance
// for the whole game (a part of the calling thread's GameContext). T names itself with `static constexpr std::string_view ClassName`, registers under that
// name and is read from the content file "definitions/<ClassName>".
//
// The instance is watched by a weak handle: it reads as not created once the engine that loaded it is gone.
template <class T> class StaticLinkerInstance : public Host::Asset {
public:
    static constexpr std::string_view ResourceFolder = "definitions/";

    static T& Instance() {
        T* instance = Static().mInstance.get();
        if (!instance) throw Nodus::Exception(NotCreatedMessage(T::ClassName));
        return *instance;
    }
    // None while not created.
    static T* TryInstance() { return Static().mInstance.get(); }
    // The game's instance, none while not created there.
    static T* InstanceIn(const GameContext& game) {
        const State* state = game.TryPart<State>();
        return state != nullptr ? state->mInstance.get() : nullptr;
    }

    // The load is done by the time this returns to its caller: the resource is read at once.
    static Host::Task<void> InitializeAsync() {
        Nodus::Timers::SmallTimer timer;
        State& state = Static();
        state.mInitializeTask = LoadInstanceAsync();
        co_await state.mInitializeTask;
        Host::Log("<color=#99ff99>Time initialize " + std::string(T::ClassName) + ": " +
                  Nodus::Conversion::ToString(static_cast<float>(timer.Update()), 2) + ".</color>");
    }

    // Not valid until InitializeAsync was called.
    static Host::Task<void>& GetInitializeTask() { return Static().mInitializeTask; }

    static void Initialize() {
        if (Static().mInstance) return;
        Load();
    }

    // Forgets the game's instance and task.
    static void Reset() {
        State& state = Static();
        state.mInstance.reset();
        state.mInitializeTask = Host::Task<void>();
    }

protected:
    StaticLinkerInstance() = default;

private:
    struct State {
        Host::Ref<T> mInstance;
        Host::Task<void> mInitializeTask;
    };

    static State& Static() { return GameContext::Current().Part<State>(); }

    static std::string NotCreatedMessage(std::string_view className) {
        return "Resource '" + std::string(className) + "' not created.";
    }

    static Host::Task<void> LoadInstanceAsync() {
        Load();
        co_return;
    }

    static void Load() {
        Host::Engine& engine = Host::Engine::Current();
        Host::Object* asset = nullptr;
        try {
            asset = engine.resources().LoadAsset(std::string(ResourceFolder) + std::string(T::ClassName));
        } catch (const std::exception&) {
            // Malformed content: the host's text names the file and the fault.
            std::throw_with_nested(Nodus::Exception(NotCreatedMessage(T::ClassName)));
        }
        if (!asset) throw Nodus::Exception(NotCreatedMessage(T::ClassName));
        T* instance = dynamic_cast<T*>(asset);
        if (!instance) {
            const Host::ClassInfo* type = engine.classes().TypeOf(*asset);
            const std::string assetClass = type ? type->name() : std::string("Object");
            throw Nodus::Exception("Resource '" + assetClass + "' is not '" + std::string(T::ClassName) +
                                   "'.");
        }
        Static().mInstance = instance;
    }
};

} // namespace Assets::Scripts::Core
