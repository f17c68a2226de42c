#include "game/core/ui/common/ScrollRectExtended.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void ScrollRectExtended::OnBeginDrag(Host::PointerEventData& data) {
    DragByPointer = true;
    ScrollRect::OnBeginDrag(data);
}

void ScrollRectExtended::OnEndDrag(Host::PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    DragByPointer = false;
}

void ScrollRectExtended::Declare(ClassTable& table) {
    table.Class<ScrollRectExtended, Host::ScrollRect>("ScrollRectExtended");
}

} // namespace Assets::Scripts::Core::UI
