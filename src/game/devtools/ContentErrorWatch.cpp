/*
 * Registers itself as the engine's content observer for as long as it lives and keeps the first
 * error for ThrowIfFound. The engine must outlive it, because the destructor still uses the engine
 * to unregister.
 */
#include "game/devtools/ContentErrorWatch.h"

#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"
#include "nodus/base/Exceptions.h"

#include <fmt/format.h>

namespace Assets::Scripts::DevTools {

ContentErrorWatch::ContentErrorWatch(Host::Engine& engine) : mEngine(engine) {
    mEngine.resources().SetObserver(this);
}

ContentErrorWatch::~ContentErrorWatch() {
    mEngine.resources().SetObserver(nullptr);
}

void ContentErrorWatch::OnContentError(const std::string& message) {
    // Later errors are ignored, so message and time belong together.
    if (!mFirst) mFirst = Found{message, mEngine.time().unscaledTimeAsDouble()};
}

void ContentErrorWatch::ThrowIfFound() const {
    // The stored error is not cleared, so every later call throws again.
    if (!mFirst) return;
    throw Nodus::Exception(fmt::format("content error at {:.3f} s: {}", mFirst->Time, mFirst->Message));
}

} // namespace Assets::Scripts::DevTools
