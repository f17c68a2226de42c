#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/ui/ScrollRect.h"

namespace Assets::Scripts::Core::UI {

// The interface's scroll view; it tells its click areas whether the pointer is dragging it right now.
class ScrollRectExtended : public Host::ScrollRect {
public:
    // From the view's begin-drag to its end-drag.
    bool DragByPointer = false;

    void OnBeginDrag(Host::PointerEventData& data) override;
    void OnEndDrag(Host::PointerEventData& data) override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
