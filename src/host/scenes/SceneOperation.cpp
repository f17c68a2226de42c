/*
 * Keeps the completion callbacks of a scene operation until it is done, then runs them once in the
 * order they were added.
 */
#include "host/scenes/SceneOperation.h"

#include "host/content/ContentBuilder.h"
#include "host/platform/Logger.h"

namespace Host {

SceneOperation::SceneOperation(Kind kind, Scene& scene) : mKind(kind), mScene(scene) {}

SceneOperation::~SceneOperation() = default;

void SceneOperation::OnCompleted(std::function<void(SceneOperation&)> callback) {
    if (mDone)
        callback(*this);
    else
        mCompleted.push_back(std::move(callback));
}

void SceneOperation::Complete() {
    mDone = true;
    mBuilder.reset();
    // mDone is already set, so a callback registered from within one of these runs at once and
    // does not join a list.
    auto callbacks = std::move(mCompleted);
    mCompleted.clear();
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (...) {
            LogException(std::current_exception());
        }
    }
}

} // namespace Host
