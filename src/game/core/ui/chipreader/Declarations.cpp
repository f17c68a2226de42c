/*
 * Gathers the class table declarations of both reader panels, their slots and anchors, and the
 * preview camera and light behind one call, so a further class of this group needs its own Declare
 * line here.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/chipreader/ItemCameraObserver.h"
#include "game/core/ui/chipreader/UIChipReaderPanels.h"

namespace Assets::Scripts {

void DeclareUiChipReader(ClassTable& table) {
    Core::UI::UICodeChipReaderPanel::Declare(table);
    Core::UI::UICodeChipReaderPanel_ChipItemAnchor::Declare(table);
    Core::UI::UICodeChipReaderPanel_ChipItem::Declare(table);
    Core::UI::UIStoryChipReaderPanel::Declare(table);
    Core::UI::UIStoryChipReaderPanel_ChipItemAnchor::Declare(table);
    Core::UI::UIStoryChipReaderPanel_ChipItem::Declare(table);
    Core::UI::ItemCameraObserver::Declare(table);
    Core::UI::ItemSceneCamera::Declare(table);
    Core::UI::ItemSceneLight::Declare(table);
}

} // namespace Assets::Scripts
