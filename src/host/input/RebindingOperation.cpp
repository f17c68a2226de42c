/*
 * Runs one interactive rebind from configuration to override. Start checks the setup, clears the
 * last result and enlists with the input system. StateChanged then gathers fitting presses, and
 * either it or UpdateEnded calls Complete, depending on the wait. Cancel, Dispose, Complete and
 * the destructor all leave through StopListening, while Detach cuts the tie to the system without
 * calling it.
 */
#include "host/input/RebindingOperation.h"

#include "host/input/InputControl.h"
#include "host/input/InputDevice.h"
#include "host/input/InputSystem.h"
#include "host/input/InputSystemAction.h"
#include "host/platform/Logger.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Host {

RebindingOperation::RebindingOperation(InputSystem& system) : mSystem(&system) {}

RebindingOperation::~RebindingOperation() {
    StopListening();
}

RebindingOperation& RebindingOperation::WithAction(InputSystemAction& action) {
    mAction = &action;
    return *this;
}

RebindingOperation& RebindingOperation::WithTargetBinding(int bindingIndex) {
    mTargetBinding = bindingIndex;
    return *this;
}

RebindingOperation& RebindingOperation::WithExpectedControlType(std::string layout) {
    mExpectedControlType = std::move(layout);
    return *this;
}

RebindingOperation& RebindingOperation::WithControlsHavingToMatchPath(std::string path) {
    // Parsing comes first because the next step moves the string away; a path that fails to parse
    // is added to neither list.
    mParsedPaths.push_back(InputControlPath::Parse(path));
    mMatchPaths.push_back(std::move(path));
    return *this;
}

RebindingOperation& RebindingOperation::OnMatchWaitForAnother(double seconds) {
    // NaN, infinite, zero and negative waits all become 0, which completes at the match; an
    // infinite wait would never run out in UpdateEnded.
    mMatchWait = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    return *this;
}

RebindingOperation& RebindingOperation::OnCancel(Callback callback) {
    mOnCancel = std::move(callback);
    return *this;
}

RebindingOperation& RebindingOperation::OnComplete(Callback callback) {
    mOnComplete = std::move(callback);
    return *this;
}

RebindingOperation& RebindingOperation::Start() {
    if (mDisposed) throw std::logic_error("The rebinding operation was disposed.");
    if (mAction == nullptr) throw std::logic_error("A rebinding operation needs an action.");
    if (mAction->enabled())
        throw std::logic_error("The action '" + mAction->ToString() +
                               "' must be disabled while it is rebound.");
    // Detach leaves the system null, and a detached operation cannot listen again.
    if (mSystem == nullptr) throw std::logic_error("The input system of the rebinding operation is gone.");
    // The override is applied when the operation completes, inside an input update: a target naming no
    // binding is refused here, where the caller hears of it.
    if (mTargetBinding >= 0 && static_cast<std::size_t>(mTargetBinding) >= mAction->bindings().size())
        throw std::out_of_range("Binding index " + std::to_string(mTargetBinding) +
                                " is out of range for action '" + mAction->ToString() + "' with " +
                                std::to_string(mAction->bindings().size()) + " bindings.");
    mStarted = true;
    mCompleted = false;
    mCanceled = false;
    mSelected = nullptr;
    mSelectedScore = 0.0f;
    mListening = true;
    mSystem->Enlist(*this);
    return *this;
}

void RebindingOperation::Cancel() {
    // Without a running operation nothing happens, so a cancel after completion neither changes
    // the result nor calls the callback.
    if (!mListening) return;
    StopListening();
    mCanceled = true;
    mSelected = nullptr;
    if (mOnCancel) mOnCancel(*this);
}

void RebindingOperation::Dispose() {
    StopListening();
    mDisposed = true;
    mOnCancel = nullptr;
    mOnComplete = nullptr;
}

void RebindingOperation::StopListening() {
    // Discharge is called only while enlisted, which makes repeated calls harmless; after Detach
    // the system is no longer touched.
    if (mListening && mSystem != nullptr) mSystem->Discharge(*this);
    mListening = false;
}

void RebindingOperation::Detach() {
    mListening = false;
    mSystem = nullptr;
}

bool RebindingOperation::Accepts(const InputControl& control) const {
    if (control.synthetic() || !control.children().empty()) return false;
    if (!mExpectedControlType.empty() &&
        !InputSystem::IsControlLayoutA(control.layout(), mExpectedControlType))
        return false;
    // No paths means no restriction; otherwise matching a single one is enough.
    if (mParsedPaths.empty()) return true;
    for (const auto& path : mParsedPaths)
        if (mSystem->MatchesPrefix(path, control)) return true;
    return false;
}

void RebindingOperation::StateChanged(InputDevice& device, std::span<const std::uint8_t> previous,
                                      double time) {
    for (InputControl* control : device.allControls()) {
        const float before = std::fabs(control->ReadValueFrom(previous));
        const float after = std::fabs(control->ReadValue());
        // Only a crossing of the press point counts: a control already held when listening began
        // must drop below it and be pressed again. Magnitudes are compared, so an axis pushed to
        // -1 counts like one at 1.
        if (after < InputControl::PressPoint || before >= InputControl::PressPoint) continue;
        if (!Accepts(*control)) continue;
        // The wait runs from the first match and a better one does not extend it: with a wait of
        // 0.5 and a first match at 2.0, the operation completes at the first update ending at 2.5
        // or later.
        if (mSelected == nullptr) mMatchTime = time;
        if (mSelected == nullptr || after > mSelectedScore) {
            mSelected = control;
            mSelectedScore = after;
        }
    }
    // Completion follows the whole walk, so even without a wait the largest value among this
    // change's matches wins; on a tie the earlier control stays.
    if (mSelected != nullptr && mMatchWait <= 0.0) Complete();
}

void RebindingOperation::UpdateEnded(double time) {
    if (mSelected != nullptr && time - mMatchTime >= mMatchWait) Complete();
}

void RebindingOperation::Complete() {
    // Listening ends before the callback runs, so a Cancel from inside it returns at once.
    StopListening();
    int target = mTargetBinding;
    // With a composite at index 0 and a plain binding at 1, the target becomes 1. If all are
    // composites it stays negative: nothing is overridden, yet the operation still counts as
    // completed and calls back.
    if (target < 0) {
        const auto bindings = mAction->bindings();
        for (std::size_t i = 0; i < bindings.size() && target < 0; ++i)
            if (!bindings[i].isComposite) target = static_cast<int>(i);
    }
    if (target >= 0) mAction->ApplyBindingOverride(target, mSelected->layoutPath());
    mCompleted = true;
    if (!mOnComplete) return;
    try {
        mOnComplete(*this);
    } catch (...) {
        LogException(std::current_exception());
    }
}

} // namespace Host
