#pragma once

#include "host/core/Fwd.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

// The scenes of the run. It starts with one empty, active scene ("Untitled"). Content scenes are loaded
// additively from scenes/<name>.json of the content folder. Objects kept across loads live in a scene of
// their own ("DontDestroyOnLoad") that is never counted, unloaded or made active. Operations stay
// addressable until the manager goes.
class SceneManager {
public:
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // An empty loaded scene; invalid_argument when the name is empty or taken by a valid scene.
    Scene* CreateScene(std::string name);
    // Starts loading; null (with a logged error) when there is no such content scene or it is not JSON.
    SceneOperation* LoadSceneAsync(std::string_view name);
    // Loads at once; runtime_error when the load fails.
    Scene* LoadScene(std::string_view name);
    // Starts unloading; null (with a logged error) for an invalid or loading scene, the persistent scene, or
    // the last loaded scene. Asked twice, it returns the running operation.
    SceneOperation* UnloadSceneAsync(Scene* scene);
    // False (and no change) unless the scene is loaded and not the persistent one.
    bool SetActiveScene(Scene* scene);
    Scene* activeScene() const { return mActive; }
    // The first valid scene of that name (loading ones included).
    Scene* GetSceneByName(std::string_view name) const;
    std::size_t sceneCount() const { return mScenes.size(); }
    Scene* GetSceneAt(std::size_t index) const;
    // The first object active in the hierarchy with that tag, over the loaded scenes in order, depth-first;
    // none when no object has it.
    SceneObject* FindWithTag(std::string_view tag) const;
    Scene& persistentScene() { return *mPersistent; }

    // Moves a root object into a loaded scene; invalid_argument for a child or an unloaded scene.
    void MoveObjectToScene(SceneObject& object, Scene& scene);
    // Keeps a root object across scene loads (a child only gets a warning).
    void DontDestroyOnLoad(SceneObject& object);

    std::size_t objectsPerFrame() const { return mObjectsPerFrame; }
    void SetObjectsPerFrame(std::size_t count) { mObjectsPerFrame = count == 0 ? 1 : count; }

    // One step of every operation started before this call; by the loop, once per frame.
    void StepOperations();
    // Unloads every scene, the persistent one included, with their hooks.
    void Shutdown();

private:
    void Advance(SceneOperation& operation);
    void FailLoad(SceneOperation& operation, const std::string& message);
    void Unload(Scene& scene);
    Scene* FirstLoadedScene() const;

    Engine& mEngine;
    std::vector<std::unique_ptr<Scene>> mScenes;
    std::vector<std::unique_ptr<Scene>> mRetired;
    std::unique_ptr<Scene> mPersistent;
    Scene* mActive = nullptr;
    std::vector<std::unique_ptr<SceneOperation>> mOperations;
    std::vector<SceneOperation*> mRunning;
    std::size_t mObjectsPerFrame = 64;
};

// Keeps the object across scene loads (see SceneManager::DontDestroyOnLoad).
void DontDestroyOnLoad(SceneObject* object);

} // namespace Host
