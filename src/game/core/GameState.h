#pragma once

namespace Assets::Scripts::Core {

// Puts every process-wide value of the game back as at process start, with the host's and the framework's
// own (Host::ResetHostState, Nodus::ResetFrameworkState): the application controller's statics, the
// managers, the loaded definitions, the caches, the shared filters and the counter in level-object names.
// So a run after it plays as the first run of a process would. The runners and the test fixtures call it
// between runs: before an engine's first frame and once its run is over. It must not be called while an
// earlier run's objects are still in use.
void ResetGameState();

// A run's span: the game state is reset when it begins and again when it ends, however it ends.
class GameStateScope {
public:
    GameStateScope() { ResetGameState(); }
    ~GameStateScope() { ResetGameState(); }
    GameStateScope(const GameStateScope&) = delete;
    GameStateScope& operator=(const GameStateScope&) = delete;
};

} // namespace Assets::Scripts::Core
