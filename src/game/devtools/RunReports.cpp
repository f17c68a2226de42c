/*
 * Passes each moment of a run on to the listed reports, in list order, and keeps the report's
 * sections in step with them. Most moments are a plain walk over the list; frames use a second,
 * shrinking list. Sections follow a fixed course: BeginSection closes the previous one, LeaveLevel
 * tells of a played level's end once, and EndSection makes sure that has happened before it
 * closes. The state of the open section lives in RunContext::Sections, not here.
 */
#include "game/devtools/RunReports.h"

#include "game/devtools/RunSections.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <fmt/format.h>

#include <cstddef>
#include <ostream>
#include <string_view>

namespace Assets::Scripts::DevTools {

// A vector does not promise the order in which it destroys its elements, so they are popped from
// the back one by one.
RunReports::~RunReports() {
    while (!mOwned.empty()) mOwned.pop_back();
}

void RunReports::StoresRead(RunContext& run) {
    for (IRunReport* report : mReports) report->StoresRead(run);
}

void RunReports::StartUpOver(RunContext& run) {
    for (IRunReport* report : mReports) report->StartUpOver(run);
}

void RunReports::LevelAwake(RunContext& run, Core::Gameplay::BaseLevel& level) {
    for (IRunReport* report : mReports) report->LevelAwake(run, level);
}

void RunReports::LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind) {
    for (IRunReport* report : mReports) report->LevelUp(run, level, kind);
}

void RunReports::PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) {
    for (IRunReport* report : mReports) report->PlayStart(run, level);
}

void RunReports::Frame(RunContext& run) {
    // The index moves on only when nothing was erased. With reports A, B and C, if B drops out at
    // index 1, C slides to 1 and still gets this frame. B stays in mReports and is told of the
    // other moments.
    for (std::size_t i = 0; i < mFramed.size();) {
        IRunReport* report = mFramed[i];
        report->Frame(run);
        if (report->mFramesUnused)
            mFramed.erase(mFramed.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void RunReports::PlayEnd(RunContext& run, EndOfPlay& end) {
    for (IRunReport* report : mReports) report->PlayEnd(run, end);
}

void RunReports::BeginClosing(RunContext& run, double playSeconds) {
    // Comes first so that the lines of the level left and of the section's end stand above the
    // totals.
    EndSection(run);
    run.Sections.BeginClosing();
    const RunTotals& totals = run.Totals;
    const auto count = [](auto n, std::string_view one, std::string_view more) {
        return fmt::format("{} {}", n, n == 1 ? one : more);
    };
    run.Out << fmt::format(
        "run totals: {:.3f} s of play, {} played, {}, {}, {}\n", playSeconds,
        count(totals.Levels, "level", "levels"), count(totals.Steps, "fixed step", "fixed steps"),
        count(totals.Deaths, "hero death", "hero deaths"), count(totals.Routes, "route", "routes"));
}

void RunReports::RunEnd(RunContext& run) {
    for (IRunReport* report : mReports) report->RunEnd(run);
}

void RunReports::BeginSection(RunContext& run, Core::Gameplay::BaseLevel& level, bool played) {
    EndSection(run);
    // The first section begins as play is about to start; the others on the play clock.
    const double from =
        run.Devices != nullptr ? run.Engine.time().unscaledTimeAsDouble() - run.PlayStart : 0.0;
    // The heading is printed here, before the walk, so what reports print at SectionStart falls
    // beneath it.
    const RunSection& section = run.Sections.Begin(level, from, played);
    for (IRunReport* report : mReports) report->SectionStart(run, section);
}

void RunReports::LeaveLevel(RunContext& run, Core::Gameplay::Level* level,
                            const Core::Gameplay::LevelRoute* route) {
    const RunSection* section = run.Sections.Open();
    if (section == nullptr || !section->Played || run.Sections.LevelLeft()) return;
    // Marked before the reports are told, so a nested call during the walk returns at the check
    // above.
    run.Sections.MarkLeft();
    LeftLevel left{*section, level, route};
    for (IRunReport* report : mReports) report->LevelLeft(run, left);
}

void RunReports::EndSection(RunContext& run) {
    const RunSection* section = run.Sections.Open();
    if (section == nullptr) return;
    LeaveLevel(run, nullptr, nullptr);
    for (IRunReport* report : mReports) report->SectionEnd(run, *section);
    // Last, because section points into the value that End resets.
    run.Sections.End();
}

} // namespace Assets::Scripts::DevTools
