#include "game/levelobjects/models/logic/progress/AutoCheck.h"

#include "game/core/progress/ProgressManager.h"

#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Logic {

Nodus::EventToken SubscribeToKey(const Nodus::GuidEx& key, std::function<void()> check) {
    return Core::ProgressManager::OnProgressChanged().Add(
        [&key, check = std::move(check)](Nodus::GuidEx changed, Core::ProgressEventType) {
            if (changed == key) check();
        });
}

void UnsubscribeFromKey(Nodus::EventToken& token) {
    if (token == 0) return;
    Core::ProgressManager::OnProgressChanged().Remove(token);
    token = 0;
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
