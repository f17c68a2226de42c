/*
 * Hands out one settings object per thread; Reset assigns in place, so references stay valid.
 */
#include "host/render/RenderSettings.h"

namespace Host {

RenderSettings& RenderSettings::Current() {
    thread_local RenderSettings settings;
    return settings;
}

void RenderSettings::Reset() {
    Current() = RenderSettings();
}

} // namespace Host
