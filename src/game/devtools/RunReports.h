#pragma once

#include "game/devtools/IRunReport.h"

#include <memory>
#include <utility>
#include <vector>

namespace Assets::Scripts::DevTools {

// The reports of a run, in the order they are told of each moment and print their lines. The list owns the
// reports it makes; the others must outlive it. Reports are listed before the run starts, not during a walk.
// It also keeps the report's sections (RunContext::Sections): a section begins with a heading, its played
// level is left once, and it ends before the next one or the closing section.
class RunReports {
public:
    RunReports() = default;
    RunReports(const RunReports&) = delete;
    RunReports& operator=(const RunReports&) = delete;
    // The reports made go in the reverse order of their listing.
    ~RunReports();

    template <typename Report, typename... Args> Report& Make(Args&&... args) {
        auto report = std::make_unique<Report>(std::forward<Args>(args)...);
        Report& made = *report;
        mOwned.push_back(std::move(report));
        mReports.push_back(&made);
        mFramed.push_back(&made);
        return made;
    }
    void Add(IRunReport& report) {
        mReports.push_back(&report);
        mFramed.push_back(&report);
    }

    void StoresRead(RunContext& run);
    void StartUpOver(RunContext& run);
    void LevelAwake(RunContext& run, Core::Gameplay::BaseLevel& level);
    void LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind);
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level);
    void Frame(RunContext& run);
    void PlayEnd(RunContext& run, EndOfPlay& end);
    // The closing section begins: the open section ends, then "run totals: <s> s of play, <n> levels played,
    // <n> fixed steps, <n> hero deaths, <n> routes".
    void BeginClosing(RunContext& run, double playSeconds);
    void RunEnd(RunContext& run);

    // Ends the open section and begins the level's; played: it came up before the play time was over.
    void BeginSection(RunContext& run, Core::Gameplay::BaseLevel& level, bool played);
    // The level of the open section, if played and not left yet, is left (LevelLeft); level is the play level
    // still up, or none.
    void LeaveLevel(RunContext& run, Core::Gameplay::Level* level, const Core::Gameplay::LevelRoute* route);
    // Ends the open section, if any; a played level not left yet is left as gone first.
    void EndSection(RunContext& run);

private:
    std::vector<IRunReport*> mReports;
    // The reports told of frames: one whose Frame is the default leaves after its first.
    std::vector<IRunReport*> mFramed;
    std::vector<std::unique_ptr<IRunReport>> mOwned;
};

// Lists every report of `cogmire run`, in the order of their lines; a new report is listed here.
void ListRunReports(RunReports& reports, RunContext& run);

} // namespace Assets::Scripts::DevTools
