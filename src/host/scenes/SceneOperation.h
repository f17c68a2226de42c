#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Host {

class Scene;
class ContentBuilder;

// A scene load or unload that the loop advances one step per frame. A load builds a batch of objects per
// frame (progress rises to 0.9), then, when activation is allowed, sets the fields, puts the objects in the
// scene, runs Awake and OnEnable, and is done (progress 1). An unload takes one frame.
class SceneOperation {
public:
    enum class Kind { Load, Unload };

    SceneOperation(Kind kind, Scene& scene);
    ~SceneOperation();

    SceneOperation(const SceneOperation&) = delete;
    SceneOperation& operator=(const SceneOperation&) = delete;

    Kind kind() const { return mKind; }
    Scene& scene() const { return mScene; }
    float progress() const { return mProgress; }
    bool isDone() const { return mDone; }
    // Set when the operation failed; the operation is then done and the scene invalid.
    const std::string& error() const { return mError; }
    bool allowSceneActivation() const { return mAllowActivation; }
    void SetAllowSceneActivation(bool allow) { mAllowActivation = allow; }
    // Runs when the operation is done (at once when it is done already).
    void OnCompleted(std::function<void(SceneOperation&)> callback);

private:
    friend class SceneManager;

    void Complete();

    Kind mKind;
    Scene& mScene;
    float mProgress = 0.0f;
    bool mDone = false;
    bool mAllowActivation = true;
    std::string mError;
    std::unique_ptr<ContentBuilder> mBuilder;
    std::vector<std::function<void(SceneOperation&)>> mCompleted;
};

} // namespace Host
