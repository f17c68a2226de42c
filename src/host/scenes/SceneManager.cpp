/*
 * Owns the scenes and the operations that load and unload them. LoadSceneAsync and
 * UnloadSceneAsync only queue an operation; StepOperations moves each one on through Advance, and
 * LoadScene runs the same steps in a loop before it returns. A load builds objects in batches,
 * then finishes, adopts the roots and activates them. Scenes that are unloaded or fail to load
 * move from mScenes to mRetired, and finished operations stay in mOperations, so pointers handed
 * out earlier stay valid. The persistent scene stands apart from mScenes and is unloaded only by
 * Shutdown.
 */
#include "host/scenes/SceneManager.h"

#include "host/content/ContentBuilder.h"
#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "host/scenes/SceneOperation.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Host {

SceneManager::SceneManager(Engine& engine)
    : mEngine(engine), mPersistent(std::make_unique<Scene>(PersistentSceneName, "")) {
    // Loaded from the start, because MoveObjectToScene accepts only loaded scenes and
    // DontDestroyOnLoad moves objects here.
    mPersistent->mState = Scene::State::Loaded;
    CreateScene("Untitled");
    mActive = mScenes.front().get();
}

SceneManager::~SceneManager() = default;

Scene* SceneManager::CreateScene(std::string name) {
    if (name.empty()) throw std::invalid_argument("A scene needs a name.");
    // The persistent scene is not in mScenes, so GetSceneByName cannot find it and its name needs
    // a test of its own.
    if (name == PersistentSceneName || GetSceneByName(name))
        throw std::invalid_argument("A scene named '" + name + "' exists already.");
    auto scene = std::make_unique<Scene>(std::move(name), "");
    scene->mState = Scene::State::Loaded;
    mScenes.push_back(std::move(scene));
    return mScenes.back().get();
}

SceneOperation* SceneManager::LoadSceneAsync(std::string_view name) {
    const std::filesystem::path path = mEngine.resources().ScenePath(name);
    std::error_code error;
    // With an error_code the check gives false instead of throwing, so an unreadable path takes
    // the same route as a missing file.
    if (!std::filesystem::is_regular_file(path, error)) {
        const std::string message =
            fmt::format("Scene '{}' couldn't be loaded: there is no content scene of that name.", name);
        mEngine.log().LogError(message);
        mEngine.resources().ReportError(message);
        return nullptr;
    }
    std::unique_ptr<ContentBuilder> builder;
    try {
        nlohmann::json document = ContentBuilder::ReadFile(path);
        if (!document.is_object() || !document.contains("objects"))
            throw std::runtime_error(path.string() + ": a scene is a JSON object with \"objects\"");
        // Unknown keys are refused rather than ignored, so a misspelt one fails the load and is
        // named in the message.
        for (const auto& [key, value] : document.items())
            if (key != "objects") throw std::runtime_error(path.string() + ": unknown key \"" + key + "\"");
        builder = std::make_unique<ContentBuilder>(mEngine, path.string(), std::move(document["objects"]));
    } catch (const std::exception& e) {
        const std::string message = fmt::format("Scene '{}' couldn't be loaded: {}", name, e.what());
        mEngine.log().LogError(message);
        mEngine.resources().ReportError(message);
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(std::string(name), "scenes/" + std::string(name) + ".json");
    auto operation = std::make_unique<SceneOperation>(SceneOperation::Kind::Load, *scene);
    operation->mBuilder = std::move(builder);
    mScenes.push_back(std::move(scene));
    // The list to step holds bare pointers; mOperations owns the operations and keeps them after
    // they finish.
    mRunning.push_back(operation.get());
    mOperations.push_back(std::move(operation));
    return mOperations.back().get();
}

Scene* SceneManager::LoadScene(std::string_view name) {
    SceneOperation* operation = LoadSceneAsync(name);
    if (!operation) throw std::runtime_error("Scene '" + std::string(name) + "' couldn't be loaded.");
    // Taken off the running list because the loop below drives it; a StepOperations call made from
    // a hook would otherwise step it as well.
    std::erase(mRunning, operation);
    while (!operation->isDone()) Advance(*operation);
    if (!operation->error().empty()) throw std::runtime_error(operation->error());
    return &operation->scene();
}

SceneOperation* SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->IsValid() || scene == mPersistent.get()) {
        mEngine.log().LogError("Only a valid scene other than the persistent one can be unloaded.");
        return nullptr;
    }
    if (!scene->isLoaded()) {
        mEngine.log().LogError(
            fmt::format("Scene '{}' is still loading and cannot be unloaded.", scene->name()));
        return nullptr;
    }
    if (scene->mUnloading) {
        for (SceneOperation* running : mRunning)
            if (running->kind() == SceneOperation::Kind::Unload && &running->scene() == scene) return running;
    }
    // Scenes already on their way out do not count: with A and B loaded and A unloading, the count
    // is 1 and unloading B is refused. The persistent scene is not counted either.
    const auto loaded = std::count_if(mScenes.begin(), mScenes.end(),
                                      [](const auto& s) { return s->isLoaded() && !s->mUnloading; });
    if (loaded <= 1) {
        mEngine.log().LogError(
            fmt::format("Unloading the last loaded scene '{}' is not supported.", scene->name()));
        return nullptr;
    }
    scene->mUnloading = true;
    auto operation = std::make_unique<SceneOperation>(SceneOperation::Kind::Unload, *scene);
    mRunning.push_back(operation.get());
    mOperations.push_back(std::move(operation));
    return mOperations.back().get();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded() || scene == mPersistent.get()) return false;
    mActive = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : mScenes)
        if (scene->IsValid() && scene->name() == name) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneAt(std::size_t index) const {
    if (index >= mScenes.size()) throw std::out_of_range("Scene index out of range.");
    return mScenes[index].get();
}

void SceneManager::MoveObjectToScene(SceneObject& object, Scene& scene) {
    if (object.transform().parent())
        throw std::invalid_argument("Only root objects can move to another scene.");
    if (!scene.isLoaded()) throw std::invalid_argument("Objects can only move into a loaded scene.");
    if (object.scene() == &scene) return;
    // From here to AdoptRoot this local is the object's sole owner, so an early exit in between
    // would destroy it.
    std::unique_ptr<SceneObject> owned = object.ReleaseFromOwner();
    if (!owned) throw std::invalid_argument("Only objects of a scene can move to another scene.");
    scene.AdoptRoot(std::move(owned));
    object.RefreshActivation();
}

// Checks first for cases that MoveObjectToScene would answer with an exception and turns them into
// warnings that leave the object where it is.
void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    if (object.transform().parent()) {
        mEngine.log().LogWarning(
            fmt::format("DontDestroyOnLoad only works for root objects; '{}' has a parent.", object.name()));
        return;
    }
    if (!object.scene()) {
        mEngine.log().LogWarning(
            fmt::format("DontDestroyOnLoad only works for objects of a scene ('{}').", object.name()));
        return;
    }
    MoveObjectToScene(object, *mPersistent);
}

void SceneManager::StepOperations() {
    // Walks a copy, since hooks run by an operation may load or unload scenes and change mRunning;
    // what they add waits for the next call.
    const std::vector<SceneOperation*> running = mRunning;
    for (SceneOperation* operation : running)
        if (!operation->isDone()) Advance(*operation);
    std::erase_if(mRunning, [](SceneOperation* o) { return o->isDone(); });
}

void SceneManager::Advance(SceneOperation& operation) {
    Scene& scene = operation.scene();
    if (operation.kind() == SceneOperation::Kind::Unload) {
        Unload(scene);
        operation.mProgress = 1.0f;
        operation.Complete();
        return;
    }
    ContentBuilder& builder = *operation.mBuilder;
    if (!builder.allBuilt()) {
        try {
            builder.BuildSome(mObjectsPerFrame);
        } catch (const std::exception& e) {
            FailLoad(operation, e.what());
            return;
        }
        // Building fills the progress only up to 0.9, and activation brings the rest: 30 of 60
        // objects built gives 0.45. The max keeps a total of 0 from dividing by zero.
        operation.mProgress = 0.9f * static_cast<float>(builder.built()) /
                              static_cast<float>(std::max<std::size_t>(builder.total(), 1));
        // Finish waits for a later call even when this was the last batch.
        return;
    }
    if (!operation.allowSceneActivation()) return;
    try {
        builder.Finish();
    } catch (const std::exception& e) {
        FailLoad(operation, e.what());
        return;
    }
    for (auto& root : builder.TakeRoots()) scene.AdoptRoot(std::move(root));
    // Set after the roots are in and before they are activated, so hooks that run then already
    // find the scene loaded.
    scene.mState = Scene::State::Loaded;
    operation.mProgress = 1.0f;
    // Activating one root may destroy or add others, so the list is copied first and each Ref is
    // tested before use.
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* root : scene.GetRootObjects()) roots.emplace_back(root);
    for (const auto& root : roots)
        if (SceneObject* o = root.get()) o->RefreshActivation();
    operation.Complete();
}

void SceneManager::FailLoad(SceneOperation& operation, const std::string& message) {
    Scene& scene = operation.scene();
    const std::string error = fmt::format("Scene '{}' failed to load: {}", scene.name(), message);
    mEngine.log().LogError(error);
    mEngine.resources().ReportError(error);
    operation.mError = message;
    operation.mBuilder.reset();
    scene.mState = Scene::State::Unloaded;
    auto it = std::find_if(mScenes.begin(), mScenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it != mScenes.end()) {
        // Retired rather than destroyed, because the operation still refers to the scene and its
        // holder may ask for it.
        mRetired.push_back(std::move(*it));
        mScenes.erase(it);
    }
    operation.Complete();
}

void SceneManager::Unload(Scene& scene) {
    // Invalid from the start, so hooks of the teardown cannot make objects in it; new ones go elsewhere.
    scene.mState = Scene::State::Unloaded;
    scene.mUnloading = false;
    // Chosen after the state change, so this scene cannot be picked again; null when no other
    // loaded scene is left.
    if (mActive == &scene) mActive = FirstLoadedScene();
    Lifecycle& lifecycle = mEngine.lifecycle();
    // The front root is fetched anew each turn, because hooks run by the teardown may remove other
    // roots.
    while (!scene.mRoots.empty()) {
        SceneObject& root = *scene.mRoots.front();
        // A root already being destroyed is only released and dropped; DestroyNow is for roots
        // whose destruction has not begun.
        if (root.isDestroying())
            scene.ReleaseRoot(root).reset();
        else
            lifecycle.DestroyNow(root);
    }
    auto it = std::find_if(mScenes.begin(), mScenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it != mScenes.end()) {
        mRetired.push_back(std::move(*it));
        mScenes.erase(it);
    }
}

Scene* SceneManager::FirstLoadedScene() const {
    for (const auto& s : mScenes)
        if (s->isLoaded() && !s->mUnloading) return s.get();
    return nullptr;
}

void SceneManager::Shutdown() {
    // Works from the front until the list is empty: both branches move their scene out, and scenes
    // that hooks create on the way are taken as well.
    while (!mScenes.empty()) {
        Scene& scene = *mScenes.front();
        // A scene still loading has adopted no roots, its objects being with the builder, so it is
        // retired without a teardown.
        if (scene.mState == Scene::State::Loading) {
            scene.mState = Scene::State::Unloaded;
            mRetired.push_back(std::move(mScenes.front()));
            mScenes.erase(mScenes.begin());
            continue;
        }
        Unload(scene);
    }
    // Comes last, so objects kept across scenes outlive those of the ordinary scenes.
    Unload(*mPersistent);
    mActive = nullptr;
    mRunning.clear();
    for (auto& operation : mOperations) operation->mBuilder.reset();
}

void DontDestroyOnLoad(SceneObject* object) {
    if (object) Engine::Current().scenes().DontDestroyOnLoad(*object);
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    for (std::size_t i = 0; i < sceneCount(); ++i) {
        const Scene* scene = GetSceneAt(i);
        if (scene == nullptr || !scene->isLoaded()) continue;
        for (const auto& root : scene->mRoots) {
            SceneObject* found = nullptr;
            std::vector<const Transform*> pending{&root->transform()};
            while (!pending.empty() && found == nullptr) {
                const Transform* at = pending.back();
                pending.pop_back();
                SceneObject& object = at->sceneObject();
                // An inactive object hides its whole subtree, as its children are never pushed.
                if (!object.activeInHierarchy()) continue;
                if (object.CompareTag(tag)) {
                    found = &object;
                    break;
                }
                // Pushed last to first so that the first child is popped first: the search visits
                // a parent, then its first child's subtree, then the second's.
                for (std::size_t c = at->childCount(); c > 0; --c) pending.push_back(at->GetChild(c - 1));
            }
            if (found != nullptr) return found;
        }
    }
    return nullptr;
}

} // namespace Host
