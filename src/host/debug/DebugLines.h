#pragma once

#include "host/core/Color.h"
#include "host/core/Vector3.h"

#include <vector>

namespace Host {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    // Seconds the line stays; 0 for one frame.
    float duration = 0.0f;
};

// The debug line view of the scene, in world space. Headless, it only records the lines, until cleared.
// One exists for the process; it belongs to the main thread.
class DebugLines {
public:
    static DebugLines& Current();
    static void Reset();

    void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white(),
                  float duration = 0.0f);
    const std::vector<DebugLine>& lines() const { return mLines; }
    void Clear() { mLines.clear(); }

private:
    std::vector<DebugLine> mLines;
};

} // namespace Host
