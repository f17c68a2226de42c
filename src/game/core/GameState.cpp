#include "game/core/GameState.h"

#include "game/core/GameContext.h"
#include "host/engine/HostState.h"
#include "nodus/framework/FrameworkState.h"

namespace Assets::Scripts::Core {

// The game's own state is its context: destroying it forgets the progress, the definitions, the language,
// the console, the caches and counters at once. Left as they are, since no run can tell them from fresh
// ones: the constant tables built on first use (progress key lists, access rows, record fields, layer
// depths, derived gravity); the pools of damage-taker lists, which hand out empty lists only; the per-thread
// generator of store salts, random by design.
void ResetGameState() {
    GameContext::DestroyCurrent();
    Host::ResetHostState();
    Nodus::ResetFrameworkState();
}

GameStateScope::GameStateScope() {
    ResetGameState();
    GameContext::Current();
}

} // namespace Assets::Scripts::Core
