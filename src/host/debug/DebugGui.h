#pragma once

#include "host/core/Rect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

// The immediate-mode debug interface: components draw buttons from OnGUI, each a label at a rectangle of
// screen pixels (x, y from the top-left corner), and a button reads as pressed in the pass after the press
// reached it. A press is either by label or at a screen point; the presses made before a frame begins are
// due in that frame's pass, so one made during a frame waits for the next frame's. The pass's first button that matches takes the press; a press no button of that pass
// takes is dropped. Main thread only.
class DebugGui {
public:
    struct DrawnButton {
        Rect Area;
        std::string Label;
    };
    struct TakenPress {
        std::string Label;
        // The frame whose pass took it.
        std::int64_t Frame = 0;
    };

    // True when the button takes a press of this pass. Outside a pass nothing is pressed.
    bool Button(const Rect& area, std::string_view label);

    // Presses the first button drawn with that label in the next pass.
    void Press(std::string_view label);
    // Presses the first button of the next pass whose rectangle holds the point (pixels, top-left origin).
    void PressAt(float x, float y);
    std::size_t pendingCount() const { return mQueued.size(); }

    // The loop's calls: at the start of a frame the presses made so far become due; in the pass after the
    // renders every OnGUI runs, and the due presses are settled.
    void BeginFrame();
    void BeginPass(std::int64_t frame);
    void EndPass();
    bool inPass() const { return mInPass; }

    // The buttons of the last pass, in the order they were drawn.
    const std::vector<DrawnButton>& drawn() const { return mDrawn; }
    // The presses the last pass took, in the order they were taken; a report reads them after the frame.
    const std::vector<TakenPress>& taken() const { return mTaken; }
    // Every press taken since the engine began.
    std::int64_t takenTotal() const { return mTakenTotal; }

private:
    struct PendingPress {
        std::string Label;
        std::optional<Vector2> Point;
    };

    std::vector<PendingPress> mQueued;
    std::vector<PendingPress> mDue;
    std::vector<bool> mDueTaken;
    std::vector<DrawnButton> mDrawn;
    std::vector<TakenPress> mTaken;
    std::int64_t mFrame = 0;
    std::int64_t mTakenTotal = 0;
    bool mInPass = false;
};

} // namespace Host
