#pragma once

#include "host/input/InputControlPath.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Host {

class InputControl;
class InputDevice;
class InputSystem;
class InputSystemAction;

// An interactive rebind: once started, it listens to the input system for the next control the player
// actuates (pressed past its press point, or an axis moved as far) that fits its restrictions: of the
// expected control type (or one derived from it) and, when paths are given, under one of them (a path
// naming a device admits all its controls). Synthetic controls (anyKey) and controls made of others (a
// stick, a d-pad) never count. With a wait, the first match waits that long for a better one (a larger
// value) before the operation completes; without one it completes at the match. Completing overrides the
// target binding (the action's first binding that is no composite when no target is set) with the
// control's path by layout ("<Keyboard>/space") and calls the completion callback; cancelling calls the
// cancel callback. The action must be disabled while the operation runs. A completion callback that throws
// is logged; the input update goes on.
class RebindingOperation {
public:
    using Callback = std::function<void(RebindingOperation&)>;

    explicit RebindingOperation(InputSystem& system);
    ~RebindingOperation();

    RebindingOperation(const RebindingOperation&) = delete;
    RebindingOperation& operator=(const RebindingOperation&) = delete;

    RebindingOperation& WithAction(InputSystemAction& action);
    RebindingOperation& WithTargetBinding(int bindingIndex);
    RebindingOperation& WithExpectedControlType(std::string layout);
    // Throws invalid_argument for a path that cannot be read.
    RebindingOperation& WithControlsHavingToMatchPath(std::string path);
    RebindingOperation& OnMatchWaitForAnother(double seconds);
    RebindingOperation& OnCancel(Callback callback);
    RebindingOperation& OnComplete(Callback callback);

    // Throws logic_error without an action, for an enabled action, or once disposed, and out_of_range for a
    // target that names no binding of the action.
    RebindingOperation& Start();
    // Ends a running operation without overriding anything.
    void Cancel();
    // Stops listening for good; a disposed operation cannot be started again.
    void Dispose();

    InputSystemAction* action() const { return mAction; }
    int targetBinding() const { return mTargetBinding; }
    const std::string& expectedControlType() const { return mExpectedControlType; }
    std::span<const std::string> controlsHavingToMatchPaths() const { return mMatchPaths; }
    double matchWait() const { return mMatchWait; }
    bool started() const { return mStarted; }
    bool completed() const { return mCompleted; }
    bool canceled() const { return mCanceled; }
    bool disposed() const { return mDisposed; }
    // The control chosen, or the best match so far while waiting.
    InputControl* selectedControl() const { return mSelected; }

private:
    friend class InputSystem;

    bool Accepts(const InputControl& control) const;
    void StateChanged(InputDevice& device, std::span<const std::uint8_t> previous, double time);
    void UpdateEnded(double time);
    void Complete();
    void StopListening();
    void Detach();

    InputSystem* mSystem;
    InputSystemAction* mAction = nullptr;
    int mTargetBinding = -1;
    std::string mExpectedControlType;
    std::vector<std::string> mMatchPaths;
    std::vector<std::vector<InputControlPath::Component>> mParsedPaths;
    double mMatchWait = 0.0;
    Callback mOnCancel;
    Callback mOnComplete;

    bool mStarted = false;
    bool mCompleted = false;
    bool mCanceled = false;
    bool mDisposed = false;
    bool mListening = false;
    InputControl* mSelected = nullptr;
    float mSelectedScore = 0.0f;
    double mMatchTime = 0.0;
};

} // namespace Host
