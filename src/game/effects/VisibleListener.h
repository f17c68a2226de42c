#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"

namespace Assets::Scripts::Effects {

// Tells when a renderer of its object becomes visible to a camera (true) or is seen by none any more
// (false), so that effects costly to animate rest while unseen.
class VisibleListener : public Host::SceneComponent {
public:
    // The listener itself and whether its object is now seen.
    Nodus::Event<VisibleListener*, bool> OnVisibleStateChanged;

    static void Declare(ClassTable& table);

protected:
    void OnBecameVisible() override { OnVisibleStateChanged.Raise(this, true); }
    void OnBecameInvisible() override { OnVisibleStateChanged.Raise(this, false); }
};

} // namespace Assets::Scripts::Effects
