/*
 * Builds the run's reports and hands them to RunReports, which owns them from then on. The order
 * of the calls is the behaviour here: reports are told of each moment from the top of the list to
 * the bottom, so moving a line moves that report's output, and they are destroyed from the bottom
 * up. Some get the output stream or an option when made, while others take no arguments and can
 * work only from the RunContext handed over at each moment.
 */
#include "game/devtools/CardReaderReport.h"
#include "game/devtools/DebugLinkReport.h"
#include "game/devtools/DeveloperComponentsReport.h"
#include "game/devtools/DeveloperPanelsReport.h"
#include "game/devtools/DebugSwitchReport.h"
#include "game/devtools/DigestProbe.h"
#include "game/devtools/EffectsReport.h"
#include "game/devtools/GameRunner.h"
#include "game/devtools/HeroProbe.h"
#include "game/devtools/HeroViewReport.h"
#include "game/devtools/HudItemsReport.h"
#include "game/devtools/HudReport.h"
#include "game/devtools/HurtReport.h"
#include "game/devtools/InteractionReport.h"
#include "game/devtools/InterfaceReport.h"
#include "game/devtools/LanguageReport.h"
#include "game/devtools/LevelMapReport.h"
#include "game/devtools/MechanismReport.h"
#include "game/devtools/MobReport.h"
#include "game/devtools/MusicLevelReport.h"
#include "game/devtools/PlayReport.h"
#include "game/devtools/PresentationReport.h"
#include "game/devtools/ProgressReport.h"
#include "game/devtools/ResultsReport.h"
#include "game/devtools/RunReports.h"
#include "game/devtools/ScreenControlsReport.h"
#include "game/devtools/ScriptReport.h"
#include "game/devtools/SettingsReport.h"
#include "game/devtools/SignalTrace.h"
#include "game/devtools/TrackProbe.h"
#include "game/devtools/WalkerReport.h"
#include "host/core/Engine.h"

namespace Assets::Scripts::DevTools {

// Make constructs each report at once, so the options, sections and engine in the context must be
// ready before this call. A report may keep a reference it is given, as ScreenControlsReport does
// with the stream, so these must outlive the list.
void ListRunReports(RunReports& reports, RunContext& run) {
    Host::Engine& engine = run.Engine;
    reports.Make<LanguageReport>(run.Out, engine.time());
    reports.Make<InterfaceReport>(run.Out);
    reports.Make<SettingsReport>(run.Out);
    reports.Make<DebugSwitchReport>(run.Out);
    reports.Make<DeveloperPanelsReport>(run.Out);
    // Hands itself to the run's devices when play starts, so reports listed below it are told of
    // that moment with the on-screen controls already shown.
    reports.Make<ScreenControlsReport>(run.Out);
    reports.Make<HudReport>(run.Out);
    reports.Make<ProgressReport>(run.Out, run.Options.Progress, run.Options.Quests);
    reports.Make<ScriptReport>(run.Out);
    reports.Make<LevelMapReport>(run.Out);
    reports.Make<ResultsReport>(engine.time(), run.Options.Results, run.Out);
    reports.Make<CardReaderReport>(run.Out);
    reports.Make<PlayReport>();
    reports.Make<HurtReport>(engine.classes());
    reports.Make<MobReport>(engine.classes());
    reports.Make<SignalTrace>(run.Sections, run.Options.TraceSignals);
    reports.Make<HeroReport>();
    reports.Make<HeroViewReport>();
    reports.Make<InteractionReport>(engine);
    reports.Make<HudItemsReport>();
    reports.Make<MechanismReport>();
    reports.Make<TrackReport>();
    reports.Make<WalkerReport>();
    reports.Make<PresentationReport>();
    reports.Make<EffectsReport>();
    reports.Make<MusicLevelReport>();
    reports.Make<DigestReport>(run.Options.DigestEvery);
    reports.Make<DebugLinkReport>();
    reports.Make<DeveloperComponentsReport>();
}

} // namespace Assets::Scripts::DevTools
