#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// An object that answers being touched: the hero calls it in every step its body touches the object.
class IExternalContact {
public:
    virtual ~IExternalContact() = default;

    virtual void ExternalContact(Common::IModel& toucher) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
