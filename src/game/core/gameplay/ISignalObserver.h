#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"

namespace Assets::Scripts::Core::Gameplay {

// Watches a level's port delivery without taking part in it (the runner's signal trace). Told of every
// queued signal whose high call is about to be made, in delivery order; not of ports fired at once.
class ISignalObserver {
public:
    virtual ~ISignalObserver() = default;

    virtual void OnHighCall(LevelObjects::Models::Common::IPort& port,
                            const LevelObjects::Models::Common::PortArgument& argument) = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
