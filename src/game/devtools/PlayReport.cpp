/*
 * Counts what happens during a played section and writes it as one entry when the level is left.
 * The input counters run on from PlayStart without being reset; SectionStart notes where they and
 * the step frame stand, and LevelLeft reports the differences. Without a controller or input
 * manager the entry is still written, with no input counted.
 */
#include "game/devtools/PlayReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/gameplay/Level.h"
#include "game/core/input/InputActionNames.h"
#include "game/core/input/InputManager.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <ostream>
#include <string>

namespace Assets::Scripts::DevTools {

void PlayReport::SectionStart(RunContext&, const RunSection& section) {
    if (!section.Played) return;
    const auto* level = dynamic_cast<const Core::Gameplay::Level*>(section.Level.get());
    // If the first level stands at frame 40 here and at 100 when left, 60 steps are reported. A
    // level that is no Level, or has no step yet, counts from 0.
    mStepsFrom =
        section.Number == 1 && level != nullptr && level->Step() != nullptr ? level->Step()->Frame() : 0;
    mChangesFrom = mChanges;
    mStartedFrom = mStartedActions;
}

void PlayReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    Core::Input::InputManager* input = run.Controller != nullptr ? run.Controller->InputManager() : nullptr;
    mInput = input;
    if (input == nullptr) return;
    mChanged = input->OnInputActionChanged.Subscribe([this](auto, auto) { ++mChanges; });
    mStarted = input->OnInputActionStarted.Subscribe([this](auto) { ++mStartedActions; });
}

void PlayReport::LevelLeft(RunContext& run, LeftLevel& left) {
    const double now = run.Engine.time().unscaledTimeAsDouble();
    // Section.From is itself measured from the play's start: a clock at 50, a play start of 10 and
    // a From of 25 give 15 seconds.
    const auto played = static_cast<float>(now - run.PlayStart - left.Section.From);
    const Core::Gameplay::Level* level = left.Level;
    const bool stepped = level != nullptr && level->Step() != nullptr;
    const std::int32_t steps = stepped ? level->Step()->Frame() - mStepsFrom : 0;
    const std::string levelTime =
        stepped ? fmt::format("level time {:.3f} s", level->Step()->Time()) : std::string("level gone");
    const Core::Input::InputAction held =
        mInput != nullptr ? mInput->Actions() : Core::Input::InputAction::None;
    run.Out << fmt::format(
        "played {:.3f} s: {} fixed steps of the level, {}, {} input changes, {} started actions ({})\n",
        played, steps, levelTime, mChanges - mChangesFrom, mStartedActions - mStartedFrom,
        Core::Input::InputActionsText(held));
    ++run.Totals.Levels;
    run.Totals.Steps += steps;
}

} // namespace Assets::Scripts::DevTools
