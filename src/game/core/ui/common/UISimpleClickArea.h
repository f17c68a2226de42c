/*
 * Forwards a pointer click as OnClick, with the area itself as the argument, and keeps no state of
 * its own.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/ui/EventSystem.h"
#include "nodus/base/Event.h"

namespace Assets::Scripts::Core::UI {

// Reports the toolkit's clicks on its rectangle, nothing else.
class UISimpleClickArea : public Host::SceneComponent,
                          public Host::IPointerDownHandler,
                          public Host::IPointerUpHandler,
                          public Host::IPointerClickHandler {
public:
    Nodus::Event<UISimpleClickArea*> OnClick;

    // Press and release are accepted but do nothing; OnClick comes from OnPointerClick alone.
    void OnPointerDown(Host::PointerEventData&) override {}
    void OnPointerUp(Host::PointerEventData&) override {}
    void OnPointerClick(Host::PointerEventData&) override { OnClick.Raise(this); }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
