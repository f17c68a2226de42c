/*
 * Keeps one line record per calling thread, created on first use; Reset empties it in place, so
 * references from Current stay valid.
 */
#include "host/debug/DebugLines.h"

namespace Host {

DebugLines& DebugLines::Current() {
    thread_local DebugLines lines;
    return lines;
}

void DebugLines::Reset() {
    Current() = DebugLines();
}

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    mLines.push_back({start, end, color, duration});
}

} // namespace Host
