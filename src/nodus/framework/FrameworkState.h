#pragma once

namespace Nodus {

// Puts every process-wide value of the framework that a run changes back as at process start: the shared
// random source and its creation counter, the shared physics filters, the parsed machine texts and
// definitions, the parsed machine-method tables, the route cache, the installed clock and the injected file
// faults. Call it only while nothing made by an earlier run is still in use.
void ResetFrameworkState();

} // namespace Nodus
