#include "game/core/ui/game/UIGameInputPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIScreenInputButton.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/input/InputControl.h"
#include "host/input/InputSystem.h"
#include "host/input/Pointer.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace Assets::Scripts::Core::UI {
namespace {

bool Hits(const Host::Image* image, Host::Vector2 point) {
    if (image == nullptr || !image->raycastTarget || !image->isActiveAndEnabled()) return false;
    const Host::RectTransform* rect = image->rectTransform();
    return rect != nullptr && Host::RectTransform::RectangleContainsScreenPoint(*rect, point);
}

bool Usable(const UIScreenInputButton* button) {
    return button != nullptr && button->isActiveAndEnabled();
}

} // namespace

void UIGameInputPart::Awake() {
    mHit.assign(Buttons.size(), false);
    mPoints.reserve(8);
}

UIScreenInputButton* UIGameInputPart::ButtonAt(Host::Vector2 point) const {
    for (UIScreenInputButton* button : Buttons)
        if (Usable(button) &&
            std::any_of(button->ExactAreas.begin(), button->ExactAreas.end(),
                        [&](const Host::Image* area) { return Hits(area, point); }))
            return button;
    const bool inZone = std::any_of(Buttons.begin(), Buttons.end(), [&](const UIScreenInputButton* button) {
        return button != nullptr && std::any_of(button->ApproximateAreas.begin(), button->ApproximateAreas.end(),
                                                [&](const Host::Image* area) { return Hits(area, point); });
    });
    if (!inZone) return nullptr;
    UIScreenInputButton* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (UIScreenInputButton* button : Buttons) {
        const Host::RectTransform* rect = Usable(button) ? button->RectTransform() : nullptr;
        if (rect == nullptr) continue;
        const Host::Vector2 offset = rect->ScreenPivot() - point;
        const float distance = Host::Vector2::Dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = button;
        }
    }
    return nearest;
}

void UIGameInputPart::HitTest(std::span<const Host::Vector2> points) {
    if (mHit.size() != Buttons.size()) mHit.assign(Buttons.size(), false);
    std::fill(mHit.begin(), mHit.end(), false);
    for (const Host::Vector2& point : points) {
        UIScreenInputButton* hit = ButtonAt(point);
        for (std::size_t i = 0; i < Buttons.size(); ++i)
            if (Buttons[i] == hit && hit != nullptr) mHit[i] = true;
    }
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        if (Buttons[i] == nullptr) continue;
        if (mHit[i])
            Buttons[i]->PressDown();
        else
            Buttons[i]->PressUp();
    }
}

void UIGameInputPart::Update() {
    mPoints.clear();
    if (const Host::InputSystem* system = Host::InputSystem::TryActive())
        for (Host::InputDevice* device : system->devices())
            if (const auto* pointer = dynamic_cast<const Host::Pointer*>(device);
                pointer != nullptr && pointer->press().IsPressed())
                mPoints.push_back(pointer->position());
    HitTest(mPoints);
}

void UIGameInputPart::Declare(ClassTable& table) {
    table.Class<UIGameInputPart>("UIGameInputPart").Field("Buttons", &UIGameInputPart::Buttons);
}

} // namespace Assets::Scripts::Core::UI
