/*
 * Parses the settings when built, writes them once the stores are read, and from then on prints
 * every progress change it is told of. StoresRead has to run before OnChanged can: it leaves the
 * manager pointer that OnChanged dereferences, while PlayStart supplies the start time its lines
 * count from.
 */
#include "game/devtools/ProgressReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/progress/ProgressManager.h"
#include "game/devtools/PlayTime.h"
#include "nodus/base/Exceptions.h"

#include <fmt/format.h>

#include <ostream>
#include <utility>

namespace Assets::Scripts::DevTools {

namespace {

const Core::Storage::UserProgressInfo* ProgressStore() {
    const Core::ApplicationController* controller = Core::ApplicationController::Instance();
    return controller != nullptr ? controller->UserProgressInfo() : nullptr;
}

} // namespace

ProgressReport::ProgressReport(std::ostream& out, const std::vector<std::string>& settings,
                               std::vector<Nodus::GuidEx> quests)
    : mOut(out), mQuests(std::move(quests)) {
    // The first bad text throws out of the constructor, so a report that exists holds only parsed
    // settings.
    for (const std::string& text : settings) {
        std::string why;
        std::optional<ProgressSetting> setting = ParseProgressSetting(text, &why);
        if (!setting) throw Nodus::ArgumentException("--progress " + text + ": " + why);
        mSettings.push_back(std::move(*setting));
    }
}

void ProgressReport::StoresRead(RunContext&) {
    Core::ProgressManager& progress = Core::GameContext::Current().Progress();
    // Quests go first, so a setting for the same variable has the last word.
    for (const Nodus::GuidEx& quest : mQuests) progress.CompleteQuest(quest);
    for (const ProgressSetting& setting : mSettings) {
        ApplyProgressSetting(progress, setting);
        mOut << fmt::format("progress set: {} = {}\n", setting.Name,
                            ProgressValueText(progress, ProgressStore(), setting.Key));
    }
    // Set before subscribing, as OnChanged uses it. Subscribing after both loops keeps the writes
    // above from being printed again as "progress at" lines.
    mProgress = &progress;
    mChanged = progress.OnProgressChanged().Subscribe(
        [this](Nodus::GuidEx key, Core::ProgressEventType type) { OnChanged(key, type); });
}

void ProgressReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    mPlayStart = run.PlayStart;
}

void ProgressReport::OnChanged(const Nodus::GuidEx& key, Core::ProgressEventType type) {
    mOut << fmt::format("progress at {}: {} = {}{}\n", PlayTimeText(mPlayStart), ProgressName(key),
                        ProgressValueText(*mProgress, ProgressStore(), key),
                        type == Core::ProgressEventType::ReloadAll ? " (ReloadAll)" : "");
}

} // namespace Assets::Scripts::DevTools
