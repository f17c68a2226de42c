#include "game/devtools/RunReports.h"

namespace Assets::Scripts::DevTools {

RunReports::~RunReports() {
    while (!mOwned.empty()) mOwned.pop_back();
}

void RunReports::StoresRead(RunContext& run) {
    for (IRunReport* report : mReports) report->StoresRead(run);
}

void RunReports::StartUpOver(RunContext& run) {
    for (IRunReport* report : mReports) report->StartUpOver(run);
}

void RunReports::LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind) {
    for (IRunReport* report : mReports) report->LevelUp(run, level, kind);
}

void RunReports::PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) {
    for (IRunReport* report : mReports) report->PlayStart(run, level);
}

void RunReports::Frame(RunContext& run) {
    for (IRunReport* report : mReports) report->Frame(run);
}

void RunReports::PlayEnd(RunContext& run, EndOfPlay& end) {
    for (IRunReport* report : mReports) report->PlayEnd(run, end);
}

void RunReports::RunEnd(RunContext& run) {
    for (IRunReport* report : mReports) report->RunEnd(run);
}

} // namespace Assets::Scripts::DevTools
