/*
 * Keeps one pixel light count per thread, starting at the default; setting -3 stores 0, and Reset
 * brings the default back.
 */
#include "host/render/QualitySettings.h"

namespace Host {
namespace {

int& PixelLights() {
    thread_local int count = QualitySettings::DefaultPixelLightCount;
    return count;
}

} // namespace

int QualitySettings::pixelLightCount() {
    return PixelLights();
}

void QualitySettings::SetPixelLightCount(int count) {
    PixelLights() = count < 0 ? 0 : count;
}

void QualitySettings::Reset() {
    PixelLights() = DefaultPixelLightCount;
}

} // namespace Host
