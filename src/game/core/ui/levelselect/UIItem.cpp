#include "game/core/ui/levelselect/UIItem.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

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
