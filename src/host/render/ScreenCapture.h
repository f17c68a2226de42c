#pragma once

#include <memory>

namespace Host {

class Texture2D;

// Takes the finished picture of the screen. Headless the screen reads as opaque black, as it does to
// Texture2D::ReadPixels; the captures are counted per thread.
class ScreenCapture {
public:
    ScreenCapture() = delete;

    // A new RGBA texture of the current engine's screen size holding the screen's picture.
    static std::unique_ptr<Texture2D> CaptureScreenshotAsTexture();
    static int captureCount();
    static void Reset();
};

} // namespace Host
