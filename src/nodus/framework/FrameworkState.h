#pragma once

namespace Nodus {

// Puts every value of the framework that a run changes back as at the thread's start: the shared random
// source and its creation counter, the shared physics filters, the parsed machine texts and definitions,
// the installed clock (each thread keeps its own, as a game runs on one thread), the parsed machine-method
// tables, the route cache and the injected file faults. Call it only while nothing made by an earlier run
// is still in use.
void ResetFrameworkState();

} // namespace Nodus
