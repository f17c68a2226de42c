/*
 * Writes the version text whenever the component is enabled, so a re-enabled label is refreshed.
 * The label is looked up on the same object; without one nothing is written.
 */
#include "game/core/ui/widgets/UIBuildVersionInfo.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"
#include "nodus/base/Version.h"

namespace Assets::Scripts::Core::UI {

void UIBuildVersionInfo::OnEnable() {
    if (auto* text = sceneObject().GetComponent<Host::Text>())
        text->text = "version:" + ApplicationController::Version().ToString();
}

void UIBuildVersionInfo::Declare(ClassTable& table) {
    table.Class<UIBuildVersionInfo>("UIBuildVersionInfo");
}

} // namespace Assets::Scripts::Core::UI
