#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"

#include <cstdint>

namespace Assets::Scripts::Effects {
class BubbleSpeakEffect;
}

namespace Assets::Scripts::LevelObjects::Models::Common {

// What a speaking character does for a dialog besides speaking.
enum class SpeechActorActions : std::int32_t {
    Take = 0,
};

// A speaking character of the dialogs: where its bubbles attach, its bubble, its border colour, and a
// routine for an action asked of it.
class ISpeechActor {
public:
    virtual ~ISpeechActor() = default;

    // None: the windows sit at the dialog layer's origin.
    virtual Host::Transform* GetSpeechAnchor() = 0;
    virtual Effects::BubbleSpeakEffect* GetSpeakEffect() = 0;
    virtual Host::Color GetColor() const = 0;
    virtual Host::Routine MakeSomething(SpeechActorActions action, const void* sender) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
