#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {
class AudioSource;
}

namespace Assets::Scripts::Effects {

// What a taken pickup leaves behind: its pickup sound, after which the effect removes itself.
class TakeCollectableEffect : public Host::SceneComponent {
public:
    // Template-set; none: the effect goes at the next frame.
    Host::AudioSource* Sound = nullptr;

    bool Awoken() const { return mAwoken; }
    void ManualAwake();

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    bool mAwoken = false;
};

} // namespace Assets::Scripts::Effects
