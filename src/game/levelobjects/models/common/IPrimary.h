#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// The lifecycle the level drives on a level object. Initialization runs only for objects made during play,
// and registers them with the level the data carries.
class IPrimary {
public:
    virtual ~IPrimary() = default;

    virtual void Initialization(InitializationData& data) = 0;
    virtual void Register(Core::Gameplay::Level* level) = 0;
    virtual void OnManagedEnable() = 0;
    virtual void OnManagedDisable() = 0;
    virtual void Binding() = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
