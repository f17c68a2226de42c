#include "game/core/ui/UIProgressBar.h"

#include "host/content/TypeRegistry.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

void UIProgressBar::SetProgress(float progress) {
    if (!(progress >= 0.0f && progress <= 1.0f))
        throw Nodus::ArgumentOutOfRangeException("The progress of a bar lies between 0 and 1.");
    mProgress = progress;
}

void UIProgressBar::Register(Host::TypeRegistry& types) {
    types.Register<UIProgressBar>("UIProgressBar");
}

} // namespace Assets::Scripts::Core::UI
