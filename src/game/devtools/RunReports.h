#pragma once

#include "game/devtools/IRunReport.h"

#include <memory>
#include <utility>
#include <vector>

namespace Assets::Scripts::DevTools {

// The reports of a run, in the order they are told of each moment and print their lines. The list owns the
// reports it makes; the others must outlive it. Reports are listed before the run starts, not during a walk.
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
        return made;
    }
    void Add(IRunReport& report) { mReports.push_back(&report); }

    void StoresRead(RunContext& run);
    void StartUpOver(RunContext& run);
    void LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind);
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level);
    void Frame(RunContext& run);
    void PlayEnd(RunContext& run, EndOfPlay& end);
    void RunEnd(RunContext& run);

private:
    std::vector<IRunReport*> mReports;
    std::vector<std::unique_ptr<IRunReport>> mOwned;
};

// Lists every report of `cogmire run`, in the order of their lines; a new report is listed here.
void ListRunReports(RunReports& reports, RunContext& run);

} // namespace Assets::Scripts::DevTools
