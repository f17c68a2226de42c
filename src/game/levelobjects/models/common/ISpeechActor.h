#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// An object that can speak: its speech windows point at its anchor and are bordered in its colour.
class ISpeechActor {
public:
    virtual ~ISpeechActor() = default;
    // None: the windows sit at the dialog layer's origin.
    virtual Host::Transform* GetSpeechAnchor() = 0;
    virtual Host::Color GetColor() const = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
