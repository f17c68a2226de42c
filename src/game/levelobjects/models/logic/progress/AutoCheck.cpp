#include "game/levelobjects/models/logic/progress/AutoCheck.h"

#include "game/core/progress/ProgressManager.h"

#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Logic {

Nodus::EventToken SubscribeToKey(Core::ProgressManager& progress, const Nodus::GuidEx& key,
                                 std::function<void()> check) {
    return progress.OnProgressChanged().Add(
        [&key, check = std::move(check)](Nodus::GuidEx changed, Core::ProgressEventType) {
            if (changed == key) check();
        });
}

void UnsubscribeFromKey(Core::ProgressManager& progress, Nodus::EventToken& token) {
    if (token == 0) return;
    progress.OnProgressChanged().Remove(token);
    token = 0;
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
