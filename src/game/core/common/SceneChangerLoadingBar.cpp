/*
 * Forwards loading progress to the fill amount of a linked image, and registers that link as a
 * field.
 */
#include "game/core/common/SceneChangerLoadingBar.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Image.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core {

void SceneChangerLoadingBar::SetProgress(float progress) {
    // An unlinked image raises an exception here instead of being dereferenced as null.
    if (ProgressBar == nullptr) throw Nodus::NullReferenceException();
    ProgressBar->SetFillAmount(progress);
}

void SceneChangerLoadingBar::Declare(ClassTable& table) {
    table.Class<SceneChangerLoadingBar>("SceneChangerLoadingBar")
        .Field("ProgressBar", &SceneChangerLoadingBar::ProgressBar);
}

} // namespace Assets::Scripts::Core
