#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core {

// The fill bar of a loading screen.
class SceneChangerLoadingBar : public Host::SceneComponent {
public:
    // Authored: an image drawn filled to a fraction.
    Host::Image* ProgressBar = nullptr;

    // The fraction from 0 to 1 (the image clamps anything else).
    void SetProgress(float progress);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
