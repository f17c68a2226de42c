#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <utility>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

// The one persistent music player. Whoever wants music hands it a list of clips under its own identity; the
// player keeps a pool of every clip that at least one owner still wants. An owner is any object, compared by
// identity, and may stand in a clip's owners more than once.
//
// Playback (shuffled passes cross-faded on two sources) waits for the host's audio; the pool is what the
// owners shape.
class BackgroundSoundController : public Host::SceneComponent {
public:
    using Clip = const Host::Asset*;

    // Adds the initiator to the owners of each clip, adding clips new to the pool last, in order.
    void SetList(const void* initiator, const std::vector<Clip>& clips, bool instantChange);
    // Takes one ownership of the initiator off every clip, last clip first; a clip left without owners leaves
    // the pool.
    void RemoveList(const void* initiator);

    // The pool in order, each clip with its owners.
    const std::vector<std::pair<Clip, std::vector<const void*>>>& AvailableClips() const {
        return mAvailableClips;
    }

    static void Declare(ClassTable& table);

private:
    std::vector<std::pair<Clip, std::vector<const void*>>> mAvailableClips;
};

} // namespace Assets::Scripts::Core
