/*
 * Tracks a render texture's state and what was drawn into it. Create and Release switch the
 * created flag, which locks the size while it is set. Camera renders and blits go through Create
 * first, so drawing into a released texture creates it again and raises the create count. The
 * active target is a separate per-thread reference.
 */
#include "host/render/RenderTexture.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Ref.h"
#include "host/render/Camera.h"

#include <stdexcept>

namespace Host {
namespace {

Ref<RenderTexture>& ActiveTarget() {
    thread_local Ref<RenderTexture> active;
    return active;
}

} // namespace

RenderTexture* RenderTexture::active() { return ActiveTarget().get(); }

void RenderTexture::SetActive(RenderTexture* target) { ActiveTarget() = Ref<RenderTexture>(target); }

void RenderTexture::ResetActive() { ActiveTarget().reset(); }

void RenderTexture::Declare(ClassTable& table) {
    // Each side is set through SetSize with the other side kept, so its checks apply to table
    // writes too.
    table.Class<RenderTexture>("RenderTexture")
        .Property("width", &RenderTexture::width, [](RenderTexture& t, int w) { t.SetSize(w, t.height()); })
        .Property("height", &RenderTexture::height, [](RenderTexture& t, int h) { t.SetSize(t.width(), h); })
        .Property("clearColor", &RenderTexture::clearColor, &RenderTexture::Clear);
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : mDepth(depth), mFormat(format) {
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32)
        throw std::invalid_argument("A render texture's depth buffer has 0, 16, 24 or 32 bits.");
    SetSize(width, height);
}

void RenderTexture::SetSize(int width, int height) {
    // Both checks precede the writes, so a refused size leaves the old one in place.
    if (mCreated) throw std::logic_error("The size of a created render texture cannot change.");
    if (width <= 0 || height <= 0) throw std::invalid_argument("A render texture's size must be positive.");
    mWidth = width;
    mHeight = height;
}

void RenderTexture::Create() {
    // Create twice in a row counts 1; Create, Release, Create counts 2.
    if (mCreated) return;
    mCreated = true;
    ++mCreateCount;
}

void RenderTexture::Release() {
    // Only the flag falls: the size, clear color, counts and last-drawn records stay.
    mCreated = false;
}

void RenderTexture::RecordRender(const Camera& camera) {
    // Drawing into a texture not yet created creates it, as renderers do.
    Create();
    ++mRenderCount;
    mLastCamera = &camera;
    mClearColor = camera.backgroundColor;
}

void RenderTexture::RecordBlit(const Texture* source, const Material* material) {
    // Unlike a camera's render, a blit leaves the clear color alone.
    Create();
    ++mBlitCount;
    mLastBlitSource = source;
    mLastBlitMaterial = material;
}

} // namespace Host
