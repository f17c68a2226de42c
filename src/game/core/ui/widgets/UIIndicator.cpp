/*
 * Selects a skin in one pass over the direct children, setting each one's active state from an
 * exact name comparison; deeper descendants are not compared.
 */
#include "game/core/ui/widgets/UIIndicator.h"

#include "game/common/classes/ClassTable.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"

namespace Assets::Scripts::Core::UI {

void UIIndicator::SetSkin(const std::string& skinName) {
    bool found = false;
    Host::Transform& own = transform();
    for (std::size_t i = 0; i < own.childCount(); ++i) {
        Host::SceneObject& child = own.GetChild(i)->sceneObject();
        const bool match = child.name() == skinName;
        child.SetActive(match);
        found = found || match;
    }
    // By now the loop has switched all children off, so an unknown name leaves no skin visible.
    if (!found) Host::LogError("Skin '" + skinName + "' not found.");
}

void UIIndicator::Declare(ClassTable& table) {
    table.Class<UIIndicator>("UIIndicator");
}

} // namespace Assets::Scripts::Core::UI
