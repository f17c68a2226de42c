#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/render/MaterialPropertyBlock.h"

#include <vector>

namespace Host {
class Renderer;
}

namespace Assets::Scripts::Effects {

// The heat glow of a worn item: its renderers draw the heating value as "_Heating".
class HeatingEffect : public Host::SceneComponent {
public:
    // Template-set; none: the renderers under the effect's object, found at wake.
    std::vector<Host::Renderer*> Renderers;

    void ManualAwake();
    void ManualUpdate(float heating);
    float Heating() const { return mHeating; }

    static void Declare(ClassTable& table);

private:
    float mHeating = 0.0f;
    // Reused every frame, so that the glow allocates nothing once it runs.
    Host::MaterialPropertyBlock mScratch;
};

} // namespace Assets::Scripts::Effects
