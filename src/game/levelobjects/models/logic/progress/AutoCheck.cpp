/*
 * Turns the progress manager's change events into calls of one check, filtered by key.
 */
#include "game/levelobjects/models/logic/progress/AutoCheck.h"

#include "game/core/progress/ProgressManager.h"

#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Logic {

Nodus::Subscription SubscribeToKey(Core::ProgressManager& progress, const Nodus::GuidEx& key,
                                   std::function<void()> check) {
    // The key is captured by reference, so it must outlive the returned subscription.
    return progress.OnProgressChanged().Subscribe(
        [&key, check = std::move(check)](Nodus::GuidEx changed, Core::ProgressEventType) {
            if (changed == key) check();
        });
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
