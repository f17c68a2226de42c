#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/input/InputAction.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "host/ui/EventSystem.h"

namespace Assets::Scripts::Core::UI {

// The drag of an item over its parent rectangle, snapped to the editor's grid: kept inside the parent by the
// side the pointer took it from, then rounded to whole cells.
class GridDrag {
public:
    static constexpr float GridSize = 15.0f;

    // To the nearest multiple of the grid, halves to the even cell.
    static float Snap(float value);

    void PointerDown(Host::RectTransform& item, const Host::PointerEventData& data);
    void Drag(Host::RectTransform& item, const Host::PointerEventData& data) const;
    void PointerUp() { mStartDragDelta = {}; }

    Host::Vector3 mInitialPosition;
    Host::Vector3 mStartDragDelta;
    Host::Vector3 mStartSign{1.0f, 1.0f, 1.0f};

private:
    static bool LocalPoint(const Host::RectTransform& item, const Host::PointerEventData& data, Host::Vector2& local);
};

// One draggable copy of an on-screen control in the touch layout editor.
class UIScreenInputSetupItem : public Host::SceneComponent,
                               public Host::IPointerDownHandler,
                               public Host::IDragHandler,
                               public Host::IPointerUpHandler {
public:
    Input::InputAction Action = Input::InputAction::None;
    // Template-set: the item's rectangle inside its parent's.
    Host::RectTransform* Transform = nullptr;

    Host::Vector2 Position() const;
    void SetPosition(Host::Vector2 position);
    Host::Vector2 LocalScale() const;
    void SetLocalScale(Host::Vector2 scale);
    bool HasChanges() const;
    void RestartEditingSession(Host::Vector2 initialPosition);

    void OnPointerDown(Host::PointerEventData& data) override;
    void OnDrag(Host::PointerEventData& data) override;
    void OnPointerUp(Host::PointerEventData& data) override;

    static void Declare(ClassTable& table);

private:
    Host::RectTransform& Rect() const;

    GridDrag mDrag;
};

} // namespace Assets::Scripts::Core::UI
