#include "game/core/ui/common/ScrollRectExtended.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"

#include <cmath>

namespace Assets::Scripts::Core::UI {
namespace ScrollRectExtendedGlide {

// Below this distance of normalized position the glide has arrived.
constexpr float Arrived = 0.01f;

} // namespace ScrollRectExtendedGlide

Host::Vector2 ScrollRectExtended::NormalizedTarget(Host::Vector2 p, Host::Vector2 contentSize,
                                                   Host::Vector2 viewportSize) {
    const float W = contentSize.x, H = contentSize.y, w = viewportSize.x, h = viewportSize.y;
    Host::Vector2 target{0.0f, 1.0f};
    if (W > w) {
        if (p.x < w / 2.0f)
            target.x = 0.0f;
        else if (p.x > W - w / 2.0f)
            target.x = 1.0f;
        else
            target.x = (p.x - w / 2.0f) / (W - w);
    }
    if (H > h) {
        const float q = std::fabs(p.y);
        if (q < h / 2.0f)
            target.y = 1.0f;
        else if (q > H - h / 2.0f)
            target.y = 0.0f;
        else
            target.y = 1.0f - (q - h / 2.0f) / (H - h);
    }
    return target;
}

void ScrollRectExtended::ScrollTo(const Host::RectTransform& target, bool smooth) {
    if (content == nullptr) return;
    const Host::RectTransform* view = viewport != nullptr ? viewport : sceneObject().GetComponent<Host::RectTransform>();
    // The target's pivot in the content's own units, from the content's pivot.
    Host::Vector2 local;
    if (!Host::RectTransform::ScreenPointToLocalPointInRectangle(*content, target.ScreenPivot(), nullptr, local))
        return;
    const Host::Vector2 viewSize = view != nullptr ? Host::Vector2{view->width(), view->height()} : Host::Vector2{};
    mDerivedScrollValue = NormalizedTarget(local, {content->width(), content->height()}, viewSize);
    if (!smooth) {
        StopGlide();
        SetNormalizedPosition(mDerivedScrollValue);
        return;
    }
    if (!Gliding()) mSmoothScrollRoutine = StartRoutine(SmoothScroll());
}

Host::Routine ScrollRectExtended::SmoothScroll() {
    float distance = 1.0f;
    while (distance > ScrollRectExtendedGlide::Arrived) {
        const Host::Vector2 current = normalizedPosition();
        const Host::Vector2 d = mDerivedScrollValue - current;
        distance = d.magnitude();
        SetNormalizedPosition(current + d * ApplicationController::ClampedUnscaledDeltaTime());
        // A frame that moved nothing would repeat for ever: the content cannot come nearer.
        const Host::Vector2 now = normalizedPosition();
        if (now.x == current.x && now.y == current.y) break;
        co_await Host::NextFrame{};
    }
    mSmoothScrollRoutine = {};
}

void ScrollRectExtended::ResetContentFromEditorPosition() {
    if (content != nullptr) content->anchoredPosition = {content->anchoredPosition.x, 0.0f};
}

void ScrollRectExtended::OnEnable() {
    ScrollRect::OnEnable();
    mValueChangedToken = onValueChanged.Add([this](Host::Vector2) {
        if (DragByPointer) StopGlide();
    });
}

void ScrollRectExtended::OnDisable() {
    onValueChanged.Remove(mValueChangedToken);
    ScrollRect::OnDisable();
}

void ScrollRectExtended::OnBeginDrag(Host::PointerEventData& data) {
    DragByPointer = true;
    ScrollRect::OnBeginDrag(data);
}

void ScrollRectExtended::OnEndDrag(Host::PointerEventData& data) {
    DragByPointer = false;
    ScrollRect::OnEndDrag(data);
}

void ScrollRectExtended::OnScroll(Host::PointerEventData& data) {
    ScrollRect::OnScroll(data);
    StopGlide();
}

void ScrollRectExtended::Declare(ClassTable& table) {
    table.Class<ScrollRectExtended, Host::ScrollRect>("ScrollRectExtended");
}

} // namespace Assets::Scripts::Core::UI
