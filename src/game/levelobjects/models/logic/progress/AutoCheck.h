#pragma once

#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

#include <functional>

namespace Assets::Scripts::Core {
class ProgressManager;
}

namespace Assets::Scripts::LevelObjects::Models::Logic {

// The auto mode of the reading blocks: the check runs again whenever the progress manager reports a change
// of the block's key, whatever the kind of change. The key is read at each change, so an edited key counts.
Nodus::EventToken SubscribeToKey(Core::ProgressManager& progress, const Nodus::GuidEx& key,
                                 std::function<void()> check);
void UnsubscribeFromKey(Core::ProgressManager& progress, Nodus::EventToken& token);

} // namespace Assets::Scripts::LevelObjects::Models::Logic
