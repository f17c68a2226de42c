#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// What a stand-alone door pulls in: the in-port it executes, with itself as the argument.
class IWeinIn {
public:
    virtual ~IWeinIn() = default;

    virtual Common::InPort* GetWeinIn() = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
