#include "game/core/music/BackgroundSoundController.h"

#include "game/common/classes/ClassTable.h"

#include <algorithm>

namespace Assets::Scripts::Core {

void BackgroundSoundController::SetList(const void* initiator, const std::vector<Clip>& clips, bool) {
    for (Clip clip : clips) {
        const auto it = std::find_if(mAvailableClips.begin(), mAvailableClips.end(),
                                     [clip](const auto& entry) { return entry.first == clip; });
        if (it != mAvailableClips.end())
            it->second.push_back(initiator);
        else
            mAvailableClips.push_back({clip, {initiator}});
    }
}

void BackgroundSoundController::RemoveList(const void* initiator) {
    for (std::size_t i = mAvailableClips.size(); i-- > 0;) {
        std::vector<const void*>& owners = mAvailableClips[i].second;
        const auto owner = std::find(owners.begin(), owners.end(), initiator);
        if (owner == owners.end()) continue;
        owners.erase(owner);
        if (owners.empty()) mAvailableClips.erase(mAvailableClips.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void BackgroundSoundController::Declare(ClassTable& table) {
    table.Class<BackgroundSoundController>("BackgroundSoundController");
}

} // namespace Assets::Scripts::Core
