/*
 * Declares a component whose rectangle follows pointer drags and which can tell whether it has
 * left the place its session began at.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/inputsetup/UIScreenInputSetupItem.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::Core::UI {

// A draggable item on the editor's grid, standing for an interface element by its id.
class UIInputSetupItem : public Host::SceneComponent,
                         public Host::IPointerDownHandler,
                         public Host::IDragHandler,
                         public Host::IPointerUpHandler {
public:
    Nodus::GuidEx UIElement;
    // Must be set before the position is read or a drag begins; Rect throws on null.
    Host::RectTransform* Transform = nullptr;

    Host::Vector2 Position() const;
    bool HasChanges() const;
    void RestartEditingSession(Host::Vector2 initialPosition);

    void OnPointerDown(Host::PointerEventData& data) override;
    void OnDrag(Host::PointerEventData& data) override;
    void OnPointerUp(Host::PointerEventData& data) override;

    static void Declare(ClassTable& table);

private:
    Host::RectTransform& Rect() const;

    // Holds the session's starting place as well as the grab offset of the current drag.
    GridDrag mDrag;
};

} // namespace Assets::Scripts::Core::UI
