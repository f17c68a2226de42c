#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::UI {

// A horizontal bar that shows a fraction filled: the bar's right end is pulled in from the area's by the part
// not done.
class UIProgressBar : public Host::SceneComponent {
public:
    // Template-set: the area the full bar fills (its pivot on its right edge) and the bar inside it.
    Host::RectTransform* BarArea = nullptr;
    Host::RectTransform* Bar = nullptr;

    float Progress() const { return mProgress; }
    // From 0 to 1; anything else (NaN too) fails with ArgumentOutOfRangeException and leaves the bar as it
    // was. The bar's upper right offset across becomes (1 - progress) times the area's left edge.
    void SetProgress(float progress);

    static void Declare(ClassTable& table);

private:
    float mProgress = 0.0f;
};

} // namespace Assets::Scripts::Core::UI
