#pragma once

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/core/definitions/DefinitionTypes.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "game/core/logs/AppConsole.h"
#include "game/core/progress/ProgressManager.h"
#include "game/effects/SoundVolumeManager.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/engine/Loop.h"
#include "host/platform/Logger.h"
#include "host/render/RenderSettings.h"
#include "host/scenes/SceneManager.h"
#include "host/services/OnlineServices.h"
#include "host/tasks/Task.h"
#include "host/tasks/TaskScheduler.h"
#include "host/time/Time.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ShellTests {

namespace Core = Assets::Scripts::Core;
using Core::ApplicationController;

// A level that only counts what the shell asks of it; its wake-up fails when told to.
class CountingLevel : public Core::Gameplay::BaseLevel {
public:
    bool FailAwake = false;
    int Awakes = 0;
    int Destroys = 0;
    int Updates = 0;
    int FixedUpdates = 0;
    bool QuitingWhenDestroyed = false;

    void ManualAwake() override {
        ++Awakes;
        if (FailAwake) throw std::runtime_error("the level cannot wake");
        BaseLevel::ManualAwake();
    }
    void ManualDestroy() override {
        ++Destroys;
        QuitingWhenDestroyed = ApplicationController::IsQuiting();
        BaseLevel::ManualDestroy();
    }
    void ManagedUpdate() override { ++Updates; }
    void ManagedFixedUpdate() override { ++FixedUpdates; }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<CountingLevel, BaseLevel>("CountingLevel").Field("FailAwake", &CountingLevel::FailAwake);
    }
};

// The application on a copy of the project's content that the test may change, with a data folder of its
// own, and every class-wide manager as on first use. The engine is made by the test (MakeEngine), so a test
// can choose the platform, the version or the screen.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() : mContent(UniqueFolder("content")), mData(UniqueFolder("data")) {
        std::filesystem::remove_all(mContent);
        std::filesystem::remove_all(mData);
        std::filesystem::copy(std::filesystem::path(COGMIRE_SOURCE_DIR) / "content", mContent,
                              std::filesystem::copy_options::recursive);
        Core::ResetGameState();
    }
    ~ShellTest() override {
        engine.reset();
        Core::ResetGameState();
        std::error_code error;
        std::filesystem::remove_all(mContent, error);
        std::filesystem::remove_all(mData, error);
    }

    static std::filesystem::path UniqueFolder(const std::string& kind) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("cogmire-shell-") + kind + "-" + info->test_suite_name() + "-" +
                           info->name() + "-" + std::to_string(::getpid());
        std::replace(name.begin(), name.end(), '/', '_');
        return std::filesystem::temp_directory_path() / name;
    }

    Host::Engine& MakeEngine(const std::function<void(Host::EngineOptions&)>& configure = {}) {
        Host::EngineOptions options;
        options.contentFolder = mContent;
        options.dataFolder = mData;
        options.version = "1.0.2.7";
        // A device without a language, whatever the machine's locale.
        options.locale = "C";
        if (configure) configure(options);
        engine.emplace(options);
        Assets::Scripts::DeclareDefinitionClasses(engine->classes());
        Assets::Scripts::DeclareGameClasses(engine->classes());
        Assets::Scripts::ClassTable table(engine->classes());
        CountingLevel::Declare(table);
        // Until start-up hooks its log collector in, the console gathers the host log here.
        Host::Engine& current = *engine;
        current.log().SetHandler(
            [&current](const std::string& message, const std::string& stack, Host::LogKind kind) {
                Core::GameContext::Current().Console().LogMessage(current.time().realtimeSinceStartup(), message, stack, kind);
            });
        return current;
    }

public:
    // The content copy, for the cases of parameterised tests too.
    void Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = mContent / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Remove(const std::string& name) { std::filesystem::remove(mContent / name); }

    nlohmann::json ReadJson(const std::string& name) {
        std::ifstream in(mContent / name);
        return nlohmann::json::parse(in);
    }
    void WriteJson(const std::string& name, const nlohmann::json& value) { Write(name, value.dump(2)); }

    // Adds a catalogue entry; the id is 32 hexadecimal digits.
    void AddLevel(const std::string& sceneName, const std::string& id) {
        nlohmann::json levels = ReadJson("definitions/LevelsDefines.asset");
        levels["fields"]["Levels"].push_back(
            {{"Name", sceneName}, {"Id", id}, {"Version", 1}, {"Bounds", {0, 0, 0, 0}}, {"Type", 1}});
        WriteJson("definitions/LevelsDefines.asset", levels);
    }

protected:
    // Loads the scene as the application's first one: the only scene, and the active one.
    Host::Scene& OpenFirstScene(const std::string& name) {
        Host::SceneManager& scenes = engine->scenes();
        Host::Scene* untitled = scenes.activeScene();
        Host::Scene* first = scenes.LoadScene(name);
        scenes.SetActiveScene(first);
        scenes.UnloadSceneAsync(untitled);
        engine->loop().RunFrame();
        return *first;
    }

    // Frames until done holds; the store files are read on worker threads meanwhile, and every frame waits
    // for the reads under way, so the simulated clock does not depend on how busy the machine is.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20'000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine->tasks().WaitForWorkerJobs(std::chrono::seconds(30));
            engine->loop().RunFrame();
        }
        return done();
    }
    bool Finish(Host::Task<void>& task, int maxFrames = 20'000) {
        return RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }

    // Starts the application on an empty first scene and runs start-up to its end.
    ApplicationController& StartApplication() {
        Write("scenes/Empty.json", R"({"objects": []})");
        if (!engine) MakeEngine();
        OpenFirstScene("Empty");
        Host::Task<void> start = ApplicationController::StartAsync();
        EXPECT_TRUE(Finish(start));
        start.Result();
        return *ApplicationController::Instance();
    }

    // The console's texts of that kind, colour tags left in.
    static std::vector<std::string> Messages(std::optional<Host::LogKind> kind = std::nullopt) {
        std::vector<Core::AppConsole::MessageInfo> all;
        Core::GameContext::Current().Console().ReadLastMessages(all);
        std::vector<std::string> texts;
        for (const auto& message : all)
            if (!kind || message.LogType == *kind) texts.push_back(message.Message);
        return texts;
    }
    static bool Logged(const std::string& text, std::optional<Host::LogKind> kind = std::nullopt) {
        const std::vector<std::string> texts = Messages(kind);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static bool LoggedStartingWith(const std::string& prefix) {
        const std::vector<std::string> texts = Messages();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    }
    static std::string ExceptionsText() {
        std::string text;
        for (const std::string& message : Messages(Host::LogKind::Exception)) text += message + "\n";
        return text;
    }

    std::filesystem::path mContent;
    std::filesystem::path mData;
    std::optional<Host::Engine> engine;
};

inline std::string FailureOf(Host::Task<void>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace ShellTests
