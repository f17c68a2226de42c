/*
 * Makes an item draggable by passing its pointer events and its rectangle to a GridDrag, which
 * computes the snapped position. The same GridDrag keeps the place where the editing session
 * began, and HasChanges compares the current position with it. RestartEditingSession therefore has
 * to come before HasChanges can tell anything about a session.
 */
#include "game/core/ui/inputsetup/UIInputSetupItem.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

Host::RectTransform& UIInputSetupItem::Rect() const {
    if (Transform == nullptr) throw Nodus::NullReferenceException("The setup item has no rectangle.");
    return *Transform;
}

Host::Vector2 UIInputSetupItem::Position() const {
    return Rect().anchoredPosition;
}

bool UIInputSetupItem::HasChanges() const {
    const Host::Vector2 position = Position();
    const float dx = position.x - mDrag.mInitialPosition.x;
    const float dy = position.y - mDrag.mInitialPosition.y;
    // Compares squared lengths: 1e-10 stands for a distance of 1e-5. The negated test makes a NaN
    // position count as changed.
    return !(dx * dx + dy * dy < 1e-10f);
}

void UIInputSetupItem::RestartEditingSession(Host::Vector2 initialPosition) {
    mDrag.mInitialPosition = {initialPosition.x, initialPosition.y, 0.0f};
    Rect().anchoredPosition = initialPosition;
}

void UIInputSetupItem::OnPointerDown(Host::PointerEventData& data) {
    mDrag.PointerDown(Rect(), data);
}

void UIInputSetupItem::OnDrag(Host::PointerEventData& data) {
    mDrag.Drag(Rect(), data);
}

// The item stays where the last drag put it; only the grab offset is cleared.
void UIInputSetupItem::OnPointerUp(Host::PointerEventData&) {
    mDrag.PointerUp();
}

void UIInputSetupItem::Declare(ClassTable& table) {
    table.Class<UIInputSetupItem>("UIInputSetupItem")
        .Field("UIElement", &UIInputSetupItem::UIElement)
        .Field("Transform", &UIInputSetupItem::Transform);
}

} // namespace Assets::Scripts::Core::UI
