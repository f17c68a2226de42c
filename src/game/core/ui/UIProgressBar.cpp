#include "game/core/ui/UIProgressBar.h"

#include "game/common/classes/ClassTable.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

void UIProgressBar::SetProgress(float progress) {
    if (!(progress >= 0.0f && progress <= 1.0f))
        throw Nodus::ArgumentOutOfRangeException("The progress of a bar lies between 0 and 1.");
    mProgress = progress;
}

void UIProgressBar::Declare(ClassTable& table) {
    table.Class<UIProgressBar>("UIProgressBar");
}

} // namespace Assets::Scripts::Core::UI
