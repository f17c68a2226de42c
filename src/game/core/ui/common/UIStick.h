#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/input/InputAction.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "host/ui/EventSystem.h"

#include <cstdint>

namespace Assets::Scripts::Core::UI {

// A stick over its base image: the pointer's place on the image, as a fraction of the image's size and at
// most 1 long, is the stick's deflection (x, 0, y).
class UIStick : public Host::SceneComponent,
                public Host::IPointerDownHandler,
                public Host::IPointerUpHandler,
                public Host::IDragHandler {
public:
    enum class Sector : std::int32_t {
        Neutral = 0,
        Right = 1,
        Bottom = 2,
        Left = 4,
        Top = 8,
        RightBottom = 3,
        LeftBottom = 6,
        LeftTop = 12,
        RightTop = 9,
    };
    static constexpr float NeutralSectorSize = 0.15f;

    // Template-set: the knob, moved with the stick.
    Host::Image* JoystickImage = nullptr;

    void OnPointerDown(Host::PointerEventData& data) override;
    void OnDrag(Host::PointerEventData& data) override;
    void OnPointerUp(Host::PointerEventData& data) override;

    // Axis 0 x, axis 1 y; 0.01 or less reads as 0, and so does any other axis.
    float GetAxisValue(int axis) const;
    Sector GetSector() const;
    static Sector GetSector(float neutralSize, Host::Vector2 position);
    Host::Vector3 InputVector() const { return mInputVector; }

    static void Declare(ClassTable& table);

protected:
    void Start() override;

private:
    void HandlePointer(const Host::PointerEventData& data);

    Host::Image* mImage = nullptr;
    Host::Vector3 mInputVector;
    bool mMouseDown = false;
};

// A stick that only moves sideways and down and asks for actions: left or right past the dead zone, and
// crouch when pulled down past it.
class UIStickSimple : public Host::SceneComponent,
                      public Host::IPointerDownHandler,
                      public Host::IPointerUpHandler,
                      public Host::IDragHandler {
public:
    Host::RectTransform* handle = nullptr;
    float _dist = 128.0f;
    float _dead = 32.0f;

    Host::Vector2 Pos() const { return {_pos.x / _dist, _pos.y / _dist}; }
    Input::InputAction Result() const { return mResult; }

    void OnPointerDown(Host::PointerEventData&) override {}
    void OnDrag(Host::PointerEventData& data) override;
    void OnPointerUp(Host::PointerEventData& data) override;

    static void Declare(ClassTable& table);

private:
    Host::Vector2 _pos;
    Input::InputAction mResult = Input::InputAction::None;
};

} // namespace Assets::Scripts::Core::UI
