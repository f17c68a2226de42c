#pragma once

#include "game/devtools/IRunReport.h"
#include "nodus/base/Subscription.h"

#include <cstddef>
#include <cstdint>

namespace Assets::Scripts::Core::Input {
class InputManager;
}

namespace Assets::Scripts::DevTools {

// The play of each played section, as its level is left:
//   played <s> s: <n> fixed steps of the level, level time <s> s, <n> input changes, <n> started actions
//   (<held>)
// <s> counts the seconds of play (the play clock) from the section's start; <n> fixed steps the level's steps
// of play: from the play's start in the level play started in, from its own start in the others (their whole
// stay is play); "level time" is the level's own clock, from its start, which its record takes ("level gone"
// when the level is); then what the input manager heard meanwhile, and the actions held as it was left.
class PlayReport final : public IRunReport {
public:
    void SectionStart(RunContext& run, const RunSection& section) override;
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;

private:
    // The application's, which outlives the play.
    const Core::Input::InputManager* mInput = nullptr;
    Nodus::Subscription mChanged;
    Nodus::Subscription mStarted;
    std::size_t mChanges = 0;
    std::size_t mStartedActions = 0;
    // As the open section began.
    std::int32_t mStepsFrom = 0;
    std::size_t mChangesFrom = 0;
    std::size_t mStartedFrom = 0;
};

} // namespace Assets::Scripts::DevTools
