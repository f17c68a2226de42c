/*
 * Sets how far a bar is filled by moving its right end, and declares its two rectangles to the
 * class table.
 */
#include "game/core/ui/UIProgressBar.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

void UIProgressBar::SetProgress(float progress) {
    if (!(progress >= 0.0f && progress <= 1.0f))
        throw Nodus::ArgumentOutOfRangeException("The progress of a bar lies between 0 and 1.");
    // Kept before the rectangles are checked, so Progress() gives the new value even without them.
    mProgress = progress;
    if (Bar == nullptr || BarArea == nullptr) return;
    // With the area's left edge at -200, a progress of 0.25 gives 0.75 * -200 = -150; the vertical
    // offset stays.
    Bar->SetOffsetMax({(1.0f - progress) * BarArea->rect().x, Bar->offsetMax().y});
}

void UIProgressBar::Declare(ClassTable& table) {
    table.Class<UIProgressBar>("UIProgressBar")
        .Field("BarArea", &UIProgressBar::BarArea)
        .Field("Bar", &UIProgressBar::Bar);
}

} // namespace Assets::Scripts::Core::UI
