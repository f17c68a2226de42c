/*
 * Converts points between world, viewport and screen, and renders the enabled cameras in order of
 * depth. OnEnable and OnDisable keep a list of cameras per thread; RenderAll sorts a copy of it
 * and calls Render on each camera still live. Render records the draws, tells the lifecycle, and
 * last hands the image to a post-render hook found among the components beside the camera.
 * Callbacks run in the middle of this and may switch off or destroy cameras, which is why the copy
 * holds Refs and Render checks itself before the hook.
 */
#include "host/render/Camera.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Screen.h"
#include "host/render/RenderTexture.h"
#include "host/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace Host {
namespace {

// The enabled list holds plain pointers and counts on OnDisable to take a camera out before it
// dies. The order list holds Refs, which read as null once their camera is destroyed.
struct Registry {
    std::vector<Camera*> enabled;
    // Reused each frame, so rendering allocates nothing once the cameras are known.
    std::vector<Ref<Camera>> order;
    // Grows with each enabling and is not lowered when a camera goes, so two enabled cameras do
    // not share a number.
    std::uint64_t enableCount = 0;
    std::uint64_t renderCount = 0;
};

// Each thread has its own registry, so a camera must be enabled, disabled and rendered on the same
// thread to be found.
Registry& Cameras() {
    thread_local Registry registry;
    return registry;
}

} // namespace

// Defined here, where RenderTexture is a complete type, because the unique_ptr that holds the
// image must be able to delete it.
Camera::Camera() = default;
Camera::~Camera() = default;

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& placement = transform();
    const float halfHeight =
        orthographic ? orthographicSize
                     : viewport.z * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float halfWidth = halfHeight * aspect;
    return placement.position() + placement.forward() * viewport.z +
           placement.right() * ((viewport.x * 2.0f - 1.0f) * halfWidth) +
           placement.up() * ((viewport.y * 2.0f - 1.0f) * halfHeight);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& placement = transform();
    const Vector3 offset = world - placement.position();
    const float z = Vector3::Dot(offset, placement.forward());
    const float halfHeight =
        orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float halfWidth = halfHeight * aspect;
    // A view of no height or width, as in perspective at z = 0, would divide by zero.
    if (halfHeight == 0.0f || halfWidth == 0.0f) return {0.5f, 0.5f, z};
    return {(Vector3::Dot(offset, placement.right()) / halfWidth + 1.0f) * 0.5f,
            (Vector3::Dot(offset, placement.up()) / halfHeight + 1.0f) * 0.5f, z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Screen& screen = Engine::Current().screen();
    return {viewport.x * static_cast<float>(screen.width()), viewport.y * static_cast<float>(screen.height()),
            viewport.z};
}

// Taking the direction from two points serves both projections: perspective rays spread,
// orthographic ones run parallel. The near and far planes must differ, or there is no direction to
// normalize.
Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Screen& pixels = Engine::Current().screen();
    const float x = screen.x / static_cast<float>(pixels.width());
    const float y = screen.y / static_cast<float>(pixels.height());
    const Vector3 nearPoint = ViewportToWorldPoint({x, y, nearClipPlane});
    const Vector3 farPoint = ViewportToWorldPoint({x, y, farClipPlane});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

// The range check comes first because a shift by 32 or more, or by a negative count, is undefined.
// A mask of 5 has bits 0 and 2 set: layer 2 gives 5 >> 2 = 1 and is drawn, layer 1 gives 2, whose
// lowest bit is 0, and is not.
bool Camera::DrawsLayer(int layer) const {
    if (layer < 0 || layer > 31) return false;
    return ((static_cast<std::uint32_t>(cullingMask) >> static_cast<unsigned>(layer)) & 1u) != 0;
}

Camera* Camera::main() {
    for (Camera* camera : Enabled())
        if (camera->sceneObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

// The casts run again only when the object's component generation has changed. The cached pointers
// are therefore good just as long as each added or removed component changes that number.
// mHooksFound covers the first call, when the generations could match by chance.
IRenderImage* Camera::PostRenderHook() {
    const SceneObject& object = sceneObject();
    if (!mHooksFound || mHooksGeneration != object.componentsGeneration()) {
        mHooks.clear();
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            SceneComponent* component = object.componentAt(i);
            if (auto* hook = dynamic_cast<IRenderImage*>(component)) mHooks.push_back({component, hook});
        }
        mHooksGeneration = object.componentsGeneration();
        mHooksFound = true;
    }
    // The first active hook takes the image; later ones are not called for this render.
    for (const HookEntry& entry : mHooks)
        if (entry.component->isActiveAndEnabled()) return entry.hook;
    return nullptr;
}

// A change of size replaces the texture, so a reference from an earlier call must not be kept.
RenderTexture& Camera::Image(int width, int height) {
    if (!mImage || mImage->width() != width || mImage->height() != height)
        mImage = std::make_unique<RenderTexture>(width, height, 24);
    return *mImage;
}

// With a hook, the camera draws into its own image, sized like the target or the screen, and the
// hook brings it on to the target. Without one it draws straight into the target.
void Camera::Render() {
    ++mRenderCount;
    mLastRenderOrder = ++Cameras().renderCount;
    IRenderImage* hook = attached() ? PostRenderHook() : nullptr;
    RenderTexture* target = targetTexture;
    RenderTexture* drawInto = target;
    if (hook != nullptr) {
        const Screen& screen = Engine::Current().screen();
        drawInto = &Image(target != nullptr ? target->width() : screen.width(),
                          target != nullptr ? target->height() : screen.height());
    }
    int drawn = 0;
    // By index: a renderer's first draw tells its object's components, which may switch renderers.
    const std::vector<Renderer*>& renderers = Renderer::Enabled();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Renderer* renderer = renderers[i];
        if (!DrawsLayer(renderer->sceneObject().layer())) continue;
        ++drawn;
        renderer->RecordDraw(*this);
    }
    if (drawInto != nullptr) drawInto->RecordRender(*this);
    mLastTarget = target;
    mLastDrawCount = drawn;
    // The callbacks may destroy this camera, and its image with it. The last-render fields are
    // therefore written before them, and no member is touched after them unless self still holds.
    const Ref<Camera> self(this);
    if (Engine* engine = Engine::TryCurrent()) engine->lifecycle().Call(Lifecycle::Phase::RenderObject);
    if (self.get() == nullptr) return;
    if (hook != nullptr) hook->OnRenderImage(*drawInto, target);
}

// This is the live list: enabling or disabling a camera while iterating over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::Enabled() {
    return Cameras().enabled;
}

void Camera::RenderAll() {
    Registry& registry = Cameras();
    registry.order.assign(registry.enabled.begin(), registry.enabled.end());
    // std::sort does not keep equal elements in order, so the enable number settles ties. Cameras
    // enabled with depths 1, 0, 0 render as second, third, first. No callback runs between the
    // copy and the sort, so the Refs need no null test here.
    std::sort(registry.order.begin(), registry.order.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        if (a.get()->depth != b.get()->depth) return a.get()->depth < b.get()->depth;
        return a.get()->mEnableOrder < b.get()->mEnableOrder;
    });
    // A camera switched off or destroyed by an earlier one's hook is skipped; one that fails is logged and
    // the others still render.
    for (const Ref<Camera>& camera : registry.order) {
        Camera* live = camera.get();
        if (live == nullptr || !live->isActiveAndEnabled()) continue;
        try {
            live->Render();
        } catch (...) {
            Engine::Current().LogException(std::current_exception(), live);
        }
    }
    registry.order.clear();
}

// Cameras still enabled are not told; their later OnDisable finds no entry and does nothing.
void Camera::ResetEnabled() {
    Registry& registry = Cameras();
    registry.enabled.clear();
    registry.order.clear();
    registry.enableCount = 0;
    registry.renderCount = 0;
}

// A camera enabled again gets a new number and so goes behind others of its depth.
void Camera::OnEnable() {
    Registry& registry = Cameras();
    mEnableOrder = ++registry.enableCount;
    registry.enabled.push_back(this);
}

void Camera::OnDisable() {
    std::vector<Camera*>& enabled = Cameras().enabled;
    const auto it = std::find(enabled.begin(), enabled.end(), this);
    // Erasing in place keeps the others in enable order, which Enabled promises.
    if (it != enabled.end()) enabled.erase(it);
}

void Camera::Declare(ClassTable& table) {
    table.Class<Camera>("Camera")
        .Field("depth", &Camera::depth)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("aspect", &Camera::aspect)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture);
}

} // namespace Host
