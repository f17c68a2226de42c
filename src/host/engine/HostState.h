#pragma once

namespace Host {

// Puts every process-wide record of the host that a run changes back as at process start: the render
// settings, the debug drawings and the online services (their stand-ins and any platform a test set). Call
// it between runs: before an engine's first frame or once its run is over.
void ResetHostState();

} // namespace Host
