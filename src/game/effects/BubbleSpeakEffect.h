#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Host {
class AudioSource;
}

namespace Assets::Scripts::Effects {

// The speech bubble of a speaking object: it shows the last text it was given and plays its talk sound.
class BubbleSpeakEffect : public Host::SceneComponent {
public:
    // Template-set: the body the bubble pulses, and the talk sound.
    Host::Transform* Root = nullptr;
    Host::AudioSource* Talk = nullptr;

    const std::string& Text() const { return mText; }
    int Activations() const { return mActivations; }
    void Activate(const std::string& text);
    // Ends the line at once: the body back at its own size, the talk sound stopped.
    void Stop();

    static void Declare(ClassTable& table);

private:
    std::string mText;
    int mActivations = 0;
};

} // namespace Assets::Scripts::Effects
