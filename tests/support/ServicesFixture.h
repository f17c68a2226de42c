#pragma once

#include "support/DefinitionsFixture.h"

#include "game/core/GameState.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "game/core/services/OnlineServicesWrapper.h"
#include "game/effects/SoundVolumeManager.h"
#include "host/services/OfflineServicePlatform.h"
#include "host/services/OnlineServices.h"
#include "host/tasks/Task.h"
#include "host/tasks/TaskScheduler.h"

#include <chrono>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ServicesTests {

using namespace Assets::Scripts::Core;
using Services::OnlineServicesStatus;
using Services::OnlineServicesWrapper;

// A fresh engine on a content folder of its own, with every service and class-wide manager as on first use.
class ServicesTest : public DefinitionsTests::TempDefinitionsTest {
protected:
    ServicesTest() { ResetGameState(); }
    ~ServicesTest() override { ResetGameState(); }

    // Writes a level catalogue of these scene names, in order, and loads the definitions over it.
    DefaultTemplatesLinker& LoadDefinitions(const std::vector<std::string>& sceneNames = {"Logo",
                                                                                          "Level01"}) {
        std::string levels;
        for (std::size_t i = 0; i < sceneNames.size(); ++i)
            levels +=
                fmt::format(R"({}{{"Name": "{}", "Id": "{:032x}"}})", i ? ", " : "", sceneNames[i], i + 1);
        Write("definitions/LevelsDefines.asset",
              R"({"type": "LevelsDefines", "fields": {"Levels": [)" + levels + "]}}");
        Write(
            "definitions/DefaultTemplatesLinker.asset",
            R"({"type": "DefaultTemplatesLinker", "fields": {"LevelsDefines": {"asset": "definitions/LevelsDefines"}}})");
        mDefinitionsLoad = DefaultTemplatesLinker::InitializeAsync();
        EXPECT_TRUE(Pump(mDefinitionsLoad));
        mDefinitionsLoad.Result();
        return DefaultTemplatesLinker::Instance();
    }

    // Makes the services over the definitions and runs their start to its end.
    std::unique_ptr<OnlineServicesWrapper> StartServices(DefaultTemplatesLinker& definitions) {
        auto services = std::make_unique<OnlineServicesWrapper>(definitions);
        Host::Task<void> start = services->InitializeAsync();
        EXPECT_TRUE(Pump(start));
        start.Result();
        return services;
    }

    // Worker threads run in real time while frames are simulated: each frame waits for the jobs under way,
    // with a bound.
    template <class... T> bool Pump(Host::Task<T>&... tasks) {
        return engine.loop().RunUntil(
            [&] {
                engine.tasks().WaitForWorkerJobs(std::chrono::seconds(30));
                return (tasks.IsCompleted() && ...);
            },
            100'000);
    }

    static Host::OfflineServicePlatform& Platform() { return Host::OnlineServices::OfflinePlatform(); }
    static const std::vector<Host::OfflineAnalyticsService::Event>& Events() {
        return Platform().Analytics().Events();
    }

    std::vector<std::string> LogTexts(Host::LogKind kind) {
        std::vector<std::string> texts;
        for (const LogEntry& entry : Logs(kind)) texts.push_back(entry.message);
        return texts;
    }
    bool Logged(Host::LogKind kind, const std::string& part) {
        for (const std::string& text : LogTexts(kind))
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    Host::Task<void> mDefinitionsLoad;
};

} // namespace ServicesTests
