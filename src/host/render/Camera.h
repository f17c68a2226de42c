#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Ray.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Host {

class RenderTexture;

// The post-render hook: a component beside a camera that is handed the camera's image after each render.
class IRenderImage {
public:
    virtual ~IRenderImage() = default;
    // source holds what the camera drew; the hook brings it to destination (none: the screen).
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

// Draws the layers of its culling mask into its target texture, or onto the screen without one. The loop
// renders every enabled camera once per frame, lowest depth first; Render draws at once. Headless, a render
// is a record: the camera counts its renders, the target its frames, each renderer drawn its draws. After
// each render every active and enabled component gets OnRenderObject, then the post-render hook the image.
class Camera : public SceneComponent {
public:
    Camera();
    ~Camera() override;

    // Cameras of lower depth draw first.
    float depth = 0.0f;
    // The vertical field of view in degrees, for a perspective camera.
    float fieldOfView = 60.0f;
    // Width over height of the view.
    float aspect = 16.0f / 9.0f;
    bool orthographic = false;
    // Half the view's height in units, for an orthographic camera.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // One bit per layer of the objects it draws.
    std::int32_t cullingMask = -1;
    RenderTexture* targetTexture = nullptr;
    // What each render clears its target to.
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    // The world point at the viewport point (x, y: 0 at the lower left, 1 at the upper right) and the
    // distance z ahead of the camera. A perspective view mirrors for a negative distance.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // The inverse: the viewport point of a world point, z its distance ahead of the camera. A point at the
    // camera's own depth maps to the viewport's centre.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The viewport point in the current engine's screen pixels (x, y), z as above.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The ray from the near plane through the point of the current engine's screen (pixels), towards the
    // far plane.
    Ray ScreenPointToRay(const Vector2& screen) const;

    // Whether objects on the layer (0..31) are drawn; none outside that range.
    bool DrawsLayer(int layer) const;

    void Render();
    int renderCount() const { return mRenderCount; }
    // Of the last render: the target (none: the screen), how many renderers it drew, and its place among the
    // renders of all cameras (1 for the first render of the run).
    const RenderTexture* lastTarget() const { return mLastTarget; }
    int lastDrawCount() const { return mLastDrawCount; }
    std::uint64_t lastRenderOrder() const { return mLastRenderOrder; }

    // The first active and enabled camera whose object is tagged "MainCamera"; none without one.
    static Camera* main();
    // The active and enabled cameras, in the order they became so.
    static const std::vector<Camera*>& Enabled();
    // Renders each of them once, by depth (equal depths in enable order).
    static void RenderAll();
    // Forgets the cameras and the count of renders; for the host's reset between runs.
    static void ResetEnabled();

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IRenderImage* PostRenderHook();
    RenderTexture& Image(int width, int height);

    int mRenderCount = 0;
    const RenderTexture* mLastTarget = nullptr;
    int mLastDrawCount = 0;
    std::uint64_t mLastRenderOrder = 0;
    std::uint64_t mEnableOrder = 0;
    // The components beside the camera that take its image, in component order, as found when the object's
    // component list was last changed; which of them is active and enabled is read at each render.
    struct HookEntry {
        SceneComponent* component;
        IRenderImage* hook;
    };
    std::vector<HookEntry> mHooks;
    std::uint64_t mHooksGeneration = 0;
    bool mHooksFound = false;
    // What a post-render hook is handed; made when first needed, again when the size changes.
    std::unique_ptr<RenderTexture> mImage;
};

} // namespace Host
