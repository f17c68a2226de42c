/*
 * Declares the dialog on UIMessageChoicePanel without fields; how it differs from its siblings
 * lies in its constructor arguments.
 */
#include "game/core/ui/cloud/UILoadProgressFromCloudSuccessPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UILoadProgressFromCloudSuccessPanel::Declare(ClassTable& table) {
    table.Class<UILoadProgressFromCloudSuccessPanel, UIMessageChoicePanel>(
        "UILoadProgressFromCloudSuccessPanel");
}

} // namespace Assets::Scripts::Core::UI
