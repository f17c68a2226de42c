/*
 * Tints a map marker's icon by the skin it is given and lists the marker's fields for the class
 * table.
 */
#include "game/core/ui/levelselect/UILevelSelector_PlotItem.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Image.h"

namespace Assets::Scripts::Core::UI {

// Only the tint changes; sprite and visibility stay. Quest and AvailableId aren't read here, so
// the caller picks the skin.
void UILevelSelector_PlotItem::UpdateSkin(Skin skin) {
    if (IconImg != nullptr) IconImg->color = skin == Skin::Available ? Host::Color::white() : Host::Color::black();
}

void UILevelSelector_PlotItem::Declare(ClassTable& table) {
    table.Class<UILevelSelector_PlotItem, UIItem>("UILevelSelector_PlotItem")
        .Field("Quest", &UILevelSelector_PlotItem::Quest)
        .Field("AvailableId", &UILevelSelector_PlotItem::AvailableId)
        .Field("IconImg", &UILevelSelector_PlotItem::IconImg);
}

} // namespace Assets::Scripts::Core::UI
