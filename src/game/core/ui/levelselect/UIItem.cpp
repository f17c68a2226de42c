/*
 * Places interface elements on map items and registers the item and link classes. PlaceOnItem
 * works in two steps: it copies the world place and rotation, then corrects the remaining distance
 * between the pivots.
 */
#include "game/core/ui/levelselect/UIItem.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/ui/RectTransform.h"

namespace Assets::Scripts::Core::UI {

void UIItem::PlaceOnItem(Host::RectTransform& root) const {
    // Must come first, because the offset below is measured in root's rectangle as it lies after
    // the move.
    root.transform().SetPosition(transform().position());
    root.transform().SetRotation(transform().rotation());
    const auto* own = sceneObject().GetComponent<Host::RectTransform>();
    Host::Vector2 offset;
    // Without a rectangle on the item, or when the projection fails, root stays at the copied
    // world place.
    if (own == nullptr ||
        !Host::RectTransform::ScreenPointToLocalPointInRectangle(root, own->ScreenPivot(), nullptr, offset))
        return;
    // The offset is in root's own unscaled units, whereas anchoredPosition is not scaled by root:
    // an offset of 10 at scale 0.5 moves it by 5.
    const Host::Vector3 scale = root.localScale();
    root.anchoredPosition = {root.anchoredPosition.x + offset.x * scale.x,
                             root.anchoredPosition.y + offset.y * scale.y};
}

void UIItem::Declare(ClassTable& table) {
    table.Class<UIItem>("UIItem").Field("mLinks", &UIItem::mLinks);
}

void UILink::Declare(ClassTable& table) {
    table.Class<UILink>("UILink")
        .Field("From", &UILink::From)
        .Field("To", &UILink::To)
        .Field("VisibleSkinRoot", &UILink::VisibleSkinRoot)
        .Field("HideSkinRoot", &UILink::HideSkinRoot);
}

} // namespace Assets::Scripts::Core::UI
