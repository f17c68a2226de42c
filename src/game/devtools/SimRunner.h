#pragma once

#include "host/core/Fwd.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Assets::Scripts::DevTools {

class SimLevel;
class TestWalkerModel;

// What `cogmire sim` runs: a content scene, a number of fixed steps, and a line every so many steps.
struct SimOptions {
    std::string Scene = "SimRoom";
    std::int32_t Steps = 640;
    std::int32_t Every = 64;
    // Above 0: a line "digest at step <n>: <digest>" after every that many steps.
    std::int32_t DigestEvery = 0;
    // The per-user data folder; empty: the engine's default.
    std::filesystem::path DataFolder;
};

// Runs a content scene holding a SimLevel on an engine whose simulated frame is one fixed step long: each
// host frame runs exactly one level step. The level is torn down before the runner goes.
class SimRunner {
public:
    explicit SimRunner(Host::Engine& engine);
    SimRunner(const SimRunner&) = delete;
    SimRunner& operator=(const SimRunner&) = delete;
    ~SimRunner();

    // Loads the scene and brings up its level; runtime_error when the scene cannot be loaded or holds no
    // SimLevel, InvalidOperationException when a level is loaded already.
    SimLevel& Load(std::string_view scene);
    // One host frame per step; ArgumentOutOfRangeException for a negative count.
    void Run(std::int32_t steps);

    SimLevel* Level() const { return mLevel; }
    // The first walker of the level, or none.
    TestWalkerModel* Walker() const;
    // Working steps the level has run.
    std::int32_t StepCount() const;

private:
    Host::Engine& mEngine;
    SimLevel* mLevel = nullptr;
};

// The whole job on a fresh engine over the content folder, written to out: what was loaded, a line with the
// walker's position, flags and events of every `Every` steps, a summary and the level's state digest
// (LevelDigest). 0 on success; 1 with the failure written to err otherwise.
int RunSim(const std::filesystem::path& content, const SimOptions& options, std::ostream& out,
           std::ostream& err);

} // namespace Assets::Scripts::DevTools
