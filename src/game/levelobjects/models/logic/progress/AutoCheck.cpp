#include "game/levelobjects/models/logic/progress/AutoCheck.h"

#include "game/core/progress/ProgressManager.h"

#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Logic {

Nodus::Subscription SubscribeToKey(const Nodus::GuidEx& key, std::function<void()> check) {
    return Core::ProgressManager::OnProgressChanged().Subscribe(
        [&key, check = std::move(check)](Nodus::GuidEx changed, Core::ProgressEventType) {
            if (changed == key) check();
        });
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
