#pragma once

namespace Host {

// The renderer's quality settings the game reads. One exists for the process; main thread only.
class QualitySettings {
public:
    QualitySettings() = delete;

    static constexpr int DefaultPixelLightCount = 4;

    // How many lights per object are lit per pixel.
    static int pixelLightCount();
    // Negative counts read as 0.
    static void SetPixelLightCount(int count);
    static void Reset();
};

} // namespace Host
