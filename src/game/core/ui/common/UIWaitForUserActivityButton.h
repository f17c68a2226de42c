#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/common/UIClickArea.h"
#include "host/core/Fwd.h"

#include <string>

namespace Assets::Scripts::Core::UI {

// The continue button: idle and deaf to presses until made available, then it plays its waiting clip and
// clicks like a button.
class UIWaitForUserActivityButton : public UIClickArea {
public:
    // Template-set: the animation and the names of its two clips.
    Host::Animation* Animation = nullptr;
    std::string IdleClip = "Idle";
    std::string WaitingClip = "Waiting";

    // Starts idle and unavailable.
    void ManagedAwake();
    void ChangeAvailableState(bool available);
    bool IsAvailable() const { return mAvailable; }

    static void Declare(ClassTable& table);

private:
    bool mAvailable = false;
};

} // namespace Assets::Scripts::Core::UI
