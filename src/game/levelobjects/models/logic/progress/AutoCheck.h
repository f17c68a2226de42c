#pragma once

#include "nodus/base/GuidEx.h"
#include "nodus/base/Subscription.h"

#include <functional>

namespace Assets::Scripts::Core {
class ProgressManager;
}

namespace Assets::Scripts::LevelObjects::Models::Logic {

// The auto mode of the reading blocks: the check runs again whenever the progress manager reports a change
// of the block's key, whatever the kind of change. The key is read at each change, so an edited key counts.
[[nodiscard]] Nodus::Subscription SubscribeToKey(Core::ProgressManager& progress, const Nodus::GuidEx& key,
                                                 std::function<void()> check);

} // namespace Assets::Scripts::LevelObjects::Models::Logic
