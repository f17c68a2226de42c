#pragma once

#include "game/core/gameplay/IScriptObserver.h"
#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Assets::Scripts::DevTools {

// What the level scripts do, from the moment the stores are read (it watches every level loaded from then
// on):
//   script <Script>: <Routine> started at <t>      and "... ended at <t>", "... stopped at <t>", for each
//                                                 cut-scene and talk routine
//   script <Script>: talk <point> offers <Routine>[, completes <key>] at <t>
//   script <Script>: talk <point> offers nothing at <t>
//                                                 when what a talk point offers changes
//   dialog <speaker>: <text id> at <t>            per dialog step
//   monolog <speaker>: <text id> at <t>           per monolog
//   hand-over <giver> -> <receiver>: <item> at <t>   per hand-over step
//   code displays at <t>: <d0> <d1> ...            each time a code door's displays are written, units first
//   script <Script>: <state> at <t>               each time a script tells how it set its level up
//   ticker <object> at <t>: <shown|hidden>, colour (r, g, b, a), "<text>"
//                                                 each time a ticker screen pushes its state (3 decimals)
// Points and speakers are their objects' names less "(Clone)"; keys and items are named as ProgressName does;
// <t> is "start-up" before play, then "<s.sss> s" of play.
class ScriptReport final : public Core::Gameplay::IScriptObserver, public IRunReport {
public:
    explicit ScriptReport(std::ostream& out) : mOut(out) {}
    ~ScriptReport() override;
    ScriptReport(const ScriptReport&) = delete;
    ScriptReport& operator=(const ScriptReport&) = delete;

    void StoresRead(RunContext& run) override;
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    // A level a script asked for is told once it is up.
    void Frame(RunContext& run) override;

    void OnRoutine(std::string_view script, std::string_view routine, RoutineEvent event) override;
    void OnTalkOffer(std::string_view script, std::string_view point, std::string_view routine,
                     const Nodus::GuidEx& key) override;
    void OnDialog(std::string_view speaker, const Nodus::GuidEx& textId) override;
    void OnMonolog(std::string_view speaker, const Nodus::GuidEx& textId) override;
    void OnHandOver(std::string_view giver, std::string_view receiver, const Nodus::GuidEx& itemId) override;
    void OnConsoleLine(const Nodus::GuidEx& textId) override;
    void OnLevelLoad(const Nodus::GuidEx& levelId) override;
    void OnCodeDisplays(std::string_view digits) override;
    void OnTicker(std::string_view object, bool shown, const Host::Color& color, std::string_view text) override;
    void OnScriptState(std::string_view script, std::string_view state) override;

    // The object's name as the lines write it: without the "(Clone)" of a copy of a template.
    static std::string ObjectName(std::string_view name);

private:
    std::ostream& mOut;
    std::optional<double> mPlayStart;
    Host::Ref<Core::ApplicationController> mController;
    // Per talk point of a script, what it was last said to offer.
    std::vector<std::pair<std::string, std::string>> mOffers;
    // The level a script asked for, until it is up, and the level that was up when it asked.
    std::optional<Nodus::GuidEx> mAskedLevel;
    Host::Ref<Core::Gameplay::BaseLevel> mAskedFrom;
};

} // namespace Assets::Scripts::DevTools
