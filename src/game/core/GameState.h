#pragma once

namespace Assets::Scripts::Core {

// Ends the calling thread's game: its GameContext is destroyed (the next use makes a new game), and the
// host's and the framework's own state of the thread is put back as at its start (Host::ResetHostState,
// Nodus::ResetFrameworkState). So a run after it plays as the first run of a process would. The runners and
// the test fixtures call it between runs: before an engine's first frame and once its run is over. It must
// not be called while an earlier run's objects are still in use.
void ResetGameState();

// A run's span: a new game when it begins, and the game ended again when it ends, however it ends.
class GameStateScope {
public:
    GameStateScope();
    ~GameStateScope() { ResetGameState(); }
    GameStateScope(const GameStateScope&) = delete;
    GameStateScope& operator=(const GameStateScope&) = delete;
};

} // namespace Assets::Scripts::Core
