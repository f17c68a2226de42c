/*
 * Registers with the application controller as its script observer and turns each callback into a
 * line of text on the stream given at construction. Registration happens when the stores are read,
 * and the destructor ends it. Two callbacks keep state: talk offers are remembered so that repeats
 * stay silent, and a requested level is held until a later frame finds it up. The lines take their
 * time from the play start, which stays empty until play begins.
 */
#include "game/devtools/ScriptReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/devtools/PlayTime.h"
#include "game/devtools/ProgressNames.h"
#include "host/content/Cloner.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace Assets::Scripts::DevTools {

// The controller holds a plain pointer to this object, so it has to be cleared before the object
// goes. The reference is null when StoresRead found no controller, and then there is nothing to
// undo.
ScriptReport::~ScriptReport() {
    if (Core::ApplicationController* controller = mController.get()) controller->SetScriptObserver(nullptr);
}

void ScriptReport::StoresRead(RunContext&) {
    Core::ApplicationController* controller = Core::ApplicationController::Instance();
    if (controller == nullptr) return;
    mController = controller;
    controller->SetScriptObserver(this);
}

void ScriptReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    mPlayStart = run.PlayStart;
}

void ScriptReport::Frame(RunContext&) {
    // Runs each frame but does nothing unless OnLevelLoad has left a request pending.
    if (!mAskedLevel) return;
    Core::ApplicationController* controller = mController.get();
    Core::Gameplay::BaseLevel* active = controller != nullptr ? controller->ActiveLevel() : nullptr;
    // The level active at the time of the request does not count, even if it is the very level
    // asked for: a reload is recognised by its being a different object. If no level was active
    // then, mAskedFrom is null and the first awake level passes.
    if (controller == nullptr || controller->InLoadingLevelState() || active == nullptr || !active->IsAwake() ||
        active == mAskedFrom.get())
        return;
    const Core::LevelsDefines* catalogue = Core::DefaultTemplatesLinker::Instance().LevelsDefines;
    const Core::LevelDefineDesc* entry = catalogue != nullptr ? catalogue->TryGet(*mAskedLevel) : nullptr;
    // A different level coming up first leaves the request pending, so a later frame can still
    // report it. An id the catalogue does not know is never reported.
    if (entry == nullptr || entry->Name != active->SceneName()) return;
    mOut << fmt::format("level loaded at {}: {} ({})\n", PlayTimeText(mPlayStart), entry->Name,
                        mAskedLevel->ToString());
    mAskedLevel.reset();
    mAskedFrom.reset();
}

std::string ScriptReport::ObjectName(std::string_view name) {
    return Host::Cloner::NameWithoutClones(name);
}

void ScriptReport::OnRoutine(std::string_view script, std::string_view routine, RoutineEvent event) {
    const std::string_view what = event == RoutineEvent::Started ? "started"
                                  : event == RoutineEvent::Ended ? "ended"
                                                                 : "stopped";
    mOut << fmt::format("script {}: {} {} at {}\n", script, routine, what, PlayTimeText(mPlayStart));
}

void ScriptReport::OnTalkOffer(std::string_view script, std::string_view point, std::string_view routine,
                               const Nodus::GuidEx& key) {
    // The key joins script and point, with clone suffixes already removed, so two points of one
    // script whose names differ just by that suffix share one entry.
    const std::string where = fmt::format("{}: talk {}", script, ObjectName(point));
    std::string offer = routine.empty() ? std::string("nothing") : std::string(routine);
    if (!routine.empty() && key != Nodus::GuidEx::Empty) offer += ", completes " + ProgressName(key);
    auto known = std::find_if(mOffers.begin(), mOffers.end(), [&](const auto& entry) { return entry.first == where; });
    if (known == mOffers.end()) {
        // A point nobody spoke of offered nothing.
        if (routine.empty()) return;
        // The new entry starts with an empty text, which no offer equals, so the comparison below
        // lets the first real offer through. Offers A, A, none, none print two lines: A, then
        // nothing.
        known = mOffers.insert(mOffers.end(), {where, std::string()});
    }
    if (known->second == offer) return;
    known->second = offer;
    mOut << fmt::format("script {} offers {} at {}\n", where, offer, PlayTimeText(mPlayStart));
}

void ScriptReport::OnDialog(std::string_view speaker, const Nodus::GuidEx& textId) {
    mOut << fmt::format("dialog {}: {} at {}\n", ObjectName(speaker), textId.ToString(), PlayTimeText(mPlayStart));
}

void ScriptReport::OnMonolog(std::string_view speaker, const Nodus::GuidEx& textId) {
    mOut << fmt::format("monolog {}: {} at {}\n", ObjectName(speaker), textId.ToString(), PlayTimeText(mPlayStart));
}

void ScriptReport::OnHandOver(std::string_view giver, std::string_view receiver, const Nodus::GuidEx& itemId) {
    mOut << fmt::format("hand-over {} -> {}: {} at {}\n", ObjectName(giver), ObjectName(receiver),
                        ProgressName(itemId), PlayTimeText(mPlayStart));
}

void ScriptReport::OnConsoleLine(const Nodus::GuidEx& textId) {
    mOut << fmt::format("console line at {}: {}\n", PlayTimeText(mPlayStart), textId.ToString());
}

// Prints nothing itself; Frame writes the line. A second request made before the first level is up
// replaces it, and the first is then not reported.
void ScriptReport::OnLevelLoad(const Nodus::GuidEx& levelId) {
    mAskedLevel = levelId;
    Core::ApplicationController* controller = mController.get();
    mAskedFrom = controller != nullptr ? controller->ActiveLevel() : nullptr;
}

void ScriptReport::OnCodeDisplays(std::string_view digits) {
    mOut << fmt::format("code displays at {}: {}\n", PlayTimeText(mPlayStart), digits);
}

void ScriptReport::OnScriptState(std::string_view script, std::string_view state) {
    mOut << fmt::format("script {}: {} at {}\n", script, state, PlayTimeText(mPlayStart));
}

void ScriptReport::OnTicker(std::string_view object, bool shown, const Host::Color& color, std::string_view text) {
    mOut << fmt::format("ticker {} at {}: {}, colour ({:.3f}, {:.3f}, {:.3f}, {:.3f}), \"{}\"\n", ObjectName(object),
                        PlayTimeText(mPlayStart), shown ? "shown" : "hidden", color.r, color.g, color.b, color.a,
                        text);
}

} // namespace Assets::Scripts::DevTools
