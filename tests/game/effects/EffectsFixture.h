#pragma once

#include "support/HostFixture.h"

#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "host/content/Resources.h"
#include "host/core/Scene.h"
#include "host/render/Camera.h"
#include "host/scenes/SceneManager.h"

#include <mutex>
#include <stdexcept>
#include <string>

namespace EffectsTests {

// An engine with the game's classes on a content folder the test fills, a camera to render, and a fresh
// game and host state around each test.
class EffectsTest : public HostTests::TempContentTest {
protected:
    EffectsTest() {
        Assets::Scripts::Core::ResetGameState();
        Assets::Scripts::DeclareGameClasses(engine.classes());
        Host::SceneObject::Create("Camera")->AddComponent<Host::Camera>();
    }
    ~EffectsTest() override { Assets::Scripts::Core::ResetGameState(); }

    void ClearLogs() {
        std::lock_guard lock(mLogMutex);
        mLogs.clear();
    }

    // The first component of type T in the scene written as the objects' JSON list.
    template <class T> T& Load(const std::string& objects) {
        Write("scenes/Test.json", R"({"objects": )" + objects + "}");
        Host::Scene& scene = *engine.scenes().LoadScene("Test");
        T* found = nullptr;
        for (T* component : scene.FindComponents<T>())
            if (found == nullptr) found = component;
        if (found == nullptr) throw std::runtime_error("no such component in the scene");
        return *found;
    }
};

} // namespace EffectsTests
