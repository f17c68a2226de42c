#pragma once

namespace Host {

// Puts every record of the host that a run changes back as at the thread's start: the render settings, the
// debug drawings and the online services (their stand-ins and any platform a test set). Each thread keeps its
// own, as each runs an engine of its own. Call it between runs: before an engine's first frame or once its
// run is over.
void ResetHostState();

} // namespace Host
