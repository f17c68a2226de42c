#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::UI {

// A bar that shows a fraction filled.
class UIProgressBar : public Host::SceneComponent {
public:
    float Progress() const { return mProgress; }
    // From 0 to 1; anything else (NaN too) fails with ArgumentOutOfRangeException and leaves the bar as it
    // was.
    void SetProgress(float progress);

    static void Declare(ClassTable& table);

private:
    float mProgress = 0.0f;
};

} // namespace Assets::Scripts::Core::UI
