#pragma once

namespace Host {

// Puts every process-wide record of the host that a run changes back as at process start: the render
// settings, the debug drawings and the online services (their stand-ins and any platform a test set). Call
// it only while no engine exists, or before an engine's first frame.
void ResetHostState();

} // namespace Host
