/*
 * Gathers helpers for walking scene hierarchies, measuring class inheritance, logging exceptions
 * and drawing debug shapes. The hierarchy searches recurse through transforms and don't count the
 * starting object itself as a result. Line and point drawing go through the overlay with one
 * shared pixel texture, kept in the game context and made on demand, and put the overlay's matrix
 * and colour back afterwards. The box helpers send plain line segments instead, either to the
 * debug lines or to the scene overlay.
 */
#include "game/common/shared/SharedUtilities.h"
#include "game/core/GameContext.h"

#include "host/content/ClassTable.h"
#include "host/core/Transform.h"
#include "host/debug/DebugLines.h"
#include "host/debug/Overlay.h"
#include "host/debug/OverlayTexture.h"
#include "host/debug/SceneOverlay.h"
#include "host/platform/Logger.h"
#include "nodus/base/Math.h"

#include <cmath>
#include <memory>

namespace Assets::Scripts::Common::Shared {
namespace {

struct LineTexture {
    std::unique_ptr<Host::OverlayTexture> Texture;
};

std::unique_ptr<Host::OverlayTexture>& LineTextureSlot() {
    return Core::GameContext::Current().Part<LineTexture>().Texture;
}

// Children are added after their own descendants: a target holding A, which holds B, and then C
// gives B, A, C.
void CollectChildren(const Host::SceneObject& target, std::vector<Host::SceneObject*>& out) {
    const Host::Transform& t = target.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        Host::SceneObject& child = t.GetChild(i)->sceneObject();
        CollectChildren(child, out);
        out.push_back(&child);
    }
}

// Keeps the overlay's matrix and colour for the span of one drawing.
class OverlayState {
public:
    explicit OverlayState(Host::Overlay& overlay)
        : mOverlay(overlay), mMatrix(overlay.matrix()), mColor(overlay.color()) {}
    // Restoring in the destructor covers early exits and exceptions as well as the normal end of a
    // drawing.
    ~OverlayState() {
        mOverlay.SetMatrix(mMatrix);
        mOverlay.SetColor(mColor);
    }
    // A copy would put the same state back a second time, perhaps in the middle of another
    // drawing.
    OverlayState(const OverlayState&) = delete;
    OverlayState& operator=(const OverlayState&) = delete;

private:
    Host::Overlay& mOverlay;
    Host::Matrix4x4 mMatrix;
    Host::Color mColor;
};

} // namespace

std::vector<Host::SceneObject*> SharedUtilities::GetAllChilds(const Host::SceneObject& target) {
    std::vector<Host::SceneObject*> out;
    CollectChildren(target, out);
    return out;
}

// Checks all direct children before going deeper, then searches each child's subtree in turn. The
// SceneObject overload searches in another order and can return a different object when names
// repeat.
Host::Transform* SharedUtilities::FindFirstChild(std::string_view name, const Host::Transform* target) {
    if (!target) return nullptr;
    for (std::size_t i = 0; i < target->childCount(); ++i) {
        Host::Transform* child = target->GetChild(i);
        if (child->sceneObject().name() == name) return child;
    }
    for (std::size_t i = 0; i < target->childCount(); ++i)
        if (Host::Transform* found = FindFirstChild(name, target->GetChild(i))) return found;
    return nullptr;
}

Host::SceneObject* SharedUtilities::FindFirstChild(std::string_view name, const Host::SceneObject* target) {
    return target ? FindFirstChildRec(name, *target) : nullptr;
}

// Goes depth first: a child's whole subtree is searched before its next sibling. If the target
// holds A and X, and A holds another X, this returns the one under A, while the Transform overload
// returns the direct child.
Host::SceneObject* SharedUtilities::FindFirstChildRec(std::string_view findedChildName,
                                                      const Host::SceneObject& target) {
    const Host::Transform& t = target.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        Host::SceneObject& child = t.GetChild(i)->sceneObject();
        if (child.name() == findedChildName) return &child;
        if (Host::SceneObject* found = FindFirstChildRec(findedChildName, child)) return found;
    }
    return nullptr;
}

std::vector<Host::SceneObject*>&
SharedUtilities::FindAllChildsContainsInName(std::string_view value, const Host::SceneObject& target,
                                             std::vector<Host::SceneObject*>& noAllocList) {
    // The recursive helper only appends, so old entries have to go here. The caller's list is
    // refilled and returned by reference, which lets its capacity be used again.
    noAllocList.clear();
    FindAllChildsContainsInNameRec(value, target, noAllocList);
    return noAllocList;
}

std::vector<Host::SceneObject*>
SharedUtilities::FindAllChildsContainsInName(std::string_view value, const Host::SceneObject& target) {
    std::vector<Host::SceneObject*> out;
    FindAllChildsContainsInNameRec(value, target, out);
    return out;
}

void SharedUtilities::FindAllChildsContainsInNameRec(std::string_view value, const Host::SceneObject& target,
                                                     std::vector<Host::SceneObject*>& result) {
    const Host::Transform& t = target.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        Host::SceneObject& child = t.GetChild(i)->sceneObject();
        // The match is case-sensitive and may lie anywhere in the name; an empty value matches
        // every child. A match doesn't stop the descent, so a parent stands before its matching
        // descendants.
        if (child.name().find(value) != std::string::npos) result.push_back(&child);
        FindAllChildsContainsInNameRec(value, child, result);
    }
}

// Counts the steps up the base chain: 0 for the same class, 1 for a direct base, -1 when baseType
// is not on the chain, which is also the result when the two distinct arguments are swapped.
// Classes are compared by address, so both must come from the same class table.
std::int32_t SharedUtilities::GetInheretinceDepth(const Host::ClassInfo& derivedType,
                                                  const Host::ClassInfo& baseType) {
    std::int32_t depth = 0;
    for (const Host::ClassInfo* t = &derivedType; t; t = t->base(), ++depth)
        if (t == &baseType) return depth;
    return -1;
}

void SharedUtilities::LogException(const std::exception_ptr& e, const Host::Object* sender) {
    Host::LogException(e, sender);
    std::string message;
    try {
        // Rethrowing is the standard way to reach the text inside an exception_ptr. A null pointer
        // must not be rethrown, so it skips this and logs an empty message.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "Unknown exception";
    }
    Host::LogError(message);
}

// True only while the overlay is handling a "SoftDelete" command; with no current event the answer
// is false.
bool SharedUtilities::IsDestroyedByUser() {
    const Host::OverlayEvent* event = Host::Overlay::Current().currentEvent();
    return event && event->commandName == "SoftDelete";
}

// Draws the line as a flat one-unit-high rectangle around the middle of the two points, then lets
// the matrix give it thickness and direction. The other DrawLine overloads end here.
void SharedUtilities::DrawLine(const Host::Vector2& pointA, const Host::Vector2& pointB,
                               const Host::Color& color, float width) {
    Host::Overlay& overlay = Host::Overlay::Current();
    OverlayState saved(overlay);
    const Host::OverlayTexture& texture = *LineTexture();
    overlay.SetColor(color);

    const Host::Vector2 d = pointB - pointA;
    const float length = d.magnitude();
    float angle = 0.0f;
    // Points that nearly coincide keep angle 0, which avoids dividing by a zero length.
    if (length > 0.00001f) {
        // Rounding can push the quotient just past 1, where acos would give NaN.
        const float cos = Nodus::Math::Clamp(d.x / length, -1.0f, 1.0f);
        angle = std::acos(cos) * 57.29578f;
    }
    // acos yields only 0 to 180 degrees, so the sign comes from the y order: from (0, 0) to (0,
    // -10) the cosine is 0, the angle 90, and it becomes -90.
    if (pointA.y > pointB.y) angle = -angle;

    const Host::Vector2 middle = (pointA + pointB) * 0.5f;
    // Scaling and rotation share the middle as pivot, so that point stays in place whatever the
    // width and angle.
    overlay.ScaleAroundPivot({1.0f, width}, middle);
    overlay.RotateAroundPivot(angle, middle);
    overlay.DrawTexture(Host::Rect(middle.x - length / 2.0f, middle.y, length, 1.0f), texture);
}

void SharedUtilities::DrawLine(const Host::Vector2& pointA, const Host::Vector2& pointB) {
    DrawLine(pointA, pointB, Host::Overlay::Current().contentColor(), 1.0f);
}

void SharedUtilities::DrawLine(const Host::Vector2& pointA, const Host::Vector2& pointB,
                               const Host::Color& color) {
    DrawLine(pointA, pointB, color, 1.0f);
}

void SharedUtilities::DrawLine(const Host::Vector2& pointA, const Host::Vector2& pointB, float width) {
    DrawLine(pointA, pointB, Host::Overlay::Current().contentColor(), width);
}

// The rectangle overloads draw its diagonal, from its position to the opposite corner, not its
// outline.
void SharedUtilities::DrawLine(const Host::Rect& rect) {
    DrawLine(rect.position(), rect.position() + rect.size());
}

void SharedUtilities::DrawLine(const Host::Rect& rect, const Host::Color& color) {
    DrawLine(rect.position(), rect.position() + rect.size(), color);
}

void SharedUtilities::DrawLine(const Host::Rect& rect, float width) {
    DrawLine(rect.position(), rect.position() + rect.size(), width);
}

void SharedUtilities::DrawLine(const Host::Rect& rect, const Host::Color& color, float width) {
    DrawLine(rect.position(), rect.position() + rect.size(), color, width);
}

void SharedUtilities::DrawPoint(const Host::Vector2& pointA, const Host::Color& color, float width) {
    Host::Overlay& overlay = Host::Overlay::Current();
    OverlayState saved(overlay);
    const Host::OverlayTexture& texture = *LineTexture();
    overlay.SetColor(color);
    overlay.ScaleAroundPivot({width, width}, {pointA.x, pointA.y + 0.5f});
    overlay.DrawTexture(Host::Rect(pointA.x, pointA.y, 1.0f, 1.0f), texture);
}

// One white pixel is enough, as callers stretch it to size. The slot keeps ownership, so the
// pointer is good only until ResetLineTexture or the end of the context's slot.
const Host::OverlayTexture* SharedUtilities::LineTexture() {
    std::unique_ptr<Host::OverlayTexture>& slot = LineTextureSlot();
    if (!slot) slot = std::make_unique<Host::OverlayTexture>(1, 1, Host::Color::white());
    return slot.get();
}

void SharedUtilities::ResetLineTexture() {
    LineTextureSlot().reset();
}

void SharedUtilities::DebugExtents::DrawBox(const Host::Vector3& center, const Host::Vector3& size,
                                            const Host::Color& color) {
    // Size is the full edge length: a centre of 5 and a size of 4 give the sides 3 and 7.
    const Host::Vector3 half = size * 0.5f;
    const float x0 = center.x - half.x, y0 = center.y - half.y, z0 = center.z - half.z;
    const float x1 = center.x + half.x, y1 = center.y + half.y, z1 = center.z + half.z;
    Host::DebugLines& lines = Host::DebugLines::Current();
    // Each pass draws the four edges of one horizontal face; the upright edges follow after the
    // loop.
    for (const float y : {y0, y1}) {
        lines.DrawLine({x1, y, z1}, {x1, y, z0}, color);
        lines.DrawLine({x1, y, z0}, {x0, y, z0}, color);
        lines.DrawLine({x0, y, z0}, {x0, y, z1}, color);
        lines.DrawLine({x0, y, z1}, {x1, y, z1}, color);
    }
    lines.DrawLine({x1, y0, z1}, {x1, y1, z1}, color);
    lines.DrawLine({x1, y0, z0}, {x1, y1, z0}, color);
    lines.DrawLine({x0, y0, z0}, {x0, y1, z0}, color);
    lines.DrawLine({x0, y0, z1}, {x0, y1, z1}, color);
    lines.DrawLine({x1, y0, z1}, {x0, y1, z0}, color);
    lines.DrawLine({x0, y0, z1}, {x1, y1, z0}, color);
    lines.DrawLine({x1, y0, z0}, {x0, y1, z1}, color);
}

void SharedUtilities::EditorExtents::DrawBox(const Host::Vector3& center, const Host::Vector3& size,
                                             const Host::Color& color) {
    const Host::Vector3 half = size * 0.5f;
    const float x0 = center.x - half.x, y0 = center.y - half.y, z0 = center.z - half.z;
    const float x1 = center.x + half.x, y1 = center.y + half.y, z1 = center.z + half.z;
    Host::SceneOverlay& overlay = Host::SceneOverlay::Current();
    // Set once for all the segments, and left on the overlay after the call.
    overlay.SetColor(color);
    for (const float y : {y0, y1}) {
        overlay.DrawLine({x1, y, z1}, {x1, y, z0});
        overlay.DrawLine({x1, y, z0}, {x0, y, z0});
        overlay.DrawLine({x0, y, z0}, {x0, y, z1});
        overlay.DrawLine({x0, y, z1}, {x1, y, z1});
    }
    overlay.DrawLine({x1, y0, z1}, {x1, y1, z1});
    overlay.DrawLine({x1, y0, z0}, {x1, y1, z0});
    overlay.DrawLine({x0, y0, z0}, {x0, y1, z0});
    overlay.DrawLine({x0, y0, z1}, {x0, y1, z1});
}

void SharedUtilities::EditorExtents::DrawBox(const Host::Bounds& bounds, const Host::Color& color) {
    // Extents are half sizes, so (1, 2, 3) becomes the full size (2, 4, 6) that the other overload
    // halves again.
    DrawBox(bounds.center, bounds.extents * 2.0f, color);
}

// Null for an object at the top of its hierarchy, so callers must test the result.
const Host::SceneObject* SharedUtilities::Parent(const Host::SceneObject& object) {
    const Host::Transform* parent = object.transform().parent();
    return parent ? &parent->sceneObject() : nullptr;
}

} // namespace Assets::Scripts::Common::Shared
