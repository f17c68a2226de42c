#pragma once

namespace Nodus {

// What a debug viewer or a report sees of a step driver; none is attached by
// default. Calls come on the driver's thread.
class IStepObserver {
public:
    virtual ~IStepObserver() = default;

    // The driver's debug link was switched; off also when the driver is disposed.
    virtual void OnDebug(bool on) = 0;
    // The driver was held (false) or let run (true).
    virtual void OnWorkChanged(bool work) = 0;
    // Once per tick, after the frame was counted and before its step runs: what
    // a viewer sends now sets the pending count for this tick and the work flag
    // from the next one.
    virtual void OnUpdate() = 0;
};

} // namespace Nodus
