/*
 * Carries each press through three stages: queued by Press or PressAt, due once BeginFrame runs,
 * then taken by a matching Button between BeginPass and EndPass.
 */
#include "host/debug/DebugGui.h"

namespace Host {

bool DebugGui::Button(const Rect& area, std::string_view label) {
    if (!mInPass) return false;
    mDrawn.push_back({area, std::string(label)});
    for (std::size_t i = 0; i < mDue.size(); ++i) {
        // One press serves one button, so two due presses of the same label need two matching
        // Button calls.
        if (mDueTaken[i]) continue;
        const PendingPress& press = mDue[i];
        const bool hit = press.Point ? area.Contains(*press.Point) : press.Label == label;
        if (!hit) continue;
        mDueTaken[i] = true;
        mTaken.push_back({std::string(label), mFrame});
        ++mTakenTotal;
        return true;
    }
    return false;
}

void DebugGui::Press(std::string_view label) { mQueued.push_back({std::string(label), std::nullopt}); }

void DebugGui::PressAt(float x, float y) { mQueued.push_back({std::string(), Vector2{x, y}}); }

void DebugGui::BeginFrame() {
    // Due presses that no pass settled are swapped out here and cleared with the old queue.
    mDue.swap(mQueued);
    mQueued.clear();
    mDueTaken.assign(mDue.size(), false);
}

void DebugGui::BeginPass(std::int64_t frame) {
    mFrame = frame;
    mDrawn.clear();
    mTaken.clear();
    mInPass = true;
}

void DebugGui::EndPass() {
    mInPass = false;
    mDue.clear();
    mDueTaken.clear();
}

} // namespace Host
