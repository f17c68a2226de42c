/*
 * Builds a new texture of the current engine's screen size, paints it opaque black pixel by pixel
 * and counts the capture for the calling thread.
 */
#include "host/render/ScreenCapture.h"

#include "host/core/Engine.h"
#include "host/platform/Screen.h"
#include "host/render/Texture2D.h"

namespace Host {
namespace ScreenCaptureCount {

int& Count() {
    thread_local int count = 0;
    return count;
}

} // namespace ScreenCaptureCount

std::unique_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    const Screen& screen = Engine::Current().screen();
    auto texture = std::make_unique<Texture2D>(screen.width(), screen.height(), TextureFormat::RGBA32, false);
    const Color black(0.0f, 0.0f, 0.0f, 1.0f);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) texture->SetPixel(x, y, black);
    // Counted only once the texture is filled, so a size the texture's constructor rejects throws
    // and leaves the count as it was.
    ++ScreenCaptureCount::Count();
    return texture;
}

int ScreenCapture::captureCount() {
    return ScreenCaptureCount::Count();
}

void ScreenCapture::Reset() {
    ScreenCaptureCount::Count() = 0;
}

} // namespace Host
