/*
 * Copies and destroys lent panels, crossing from the panel interface to the scene component behind
 * it.
 */
#include "game/core/gameplay/ILentPanel.h"

#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::Gameplay {

ILentPanel& InstantiatePanel(const ILentPanel& panelTemplate) {
    // The interface is unrelated to SceneComponent, so a panel that is not one fails with
    // std::bad_cast.
    Host::SceneComponent* copy = Host::Instantiate(dynamic_cast<const Host::SceneComponent&>(panelTemplate));
    return dynamic_cast<ILentPanel&>(*copy);
}

void DestroyPanel(ILentPanel* panel) {
    if (panel != nullptr) Host::Destroy(&dynamic_cast<Host::SceneComponent&>(*panel).sceneObject());
}

} // namespace Assets::Scripts::Core::Gameplay
