/*
 * Reports chip reader panels as the interface activates them. PlayStart subscribes to the
 * activation event; its callback writes the line for a code panel at once but only remembers a
 * story panel, which the next Frame reports. The play start is copied into a member because the
 * callback receives no run context.
 */
#include "game/devtools/CardReaderReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/chipreader/UIChipReaderPanels.h"
#include "game/devtools/PlayTime.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "host/ui/Text.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

std::string CardReaderReport::CodeText(const Core::UI::UICodeChipReaderPanel& panel) {
    std::string text;
    for (const Host::Text* label : panel.ItemsText) {
        if (!text.empty()) text += ' ';
        // A missing label still takes a place, so the labels 4, null and 7 give "4 ? 7".
        text += label != nullptr ? label->text : std::string("?");
    }
    return text;
}

std::string CardReaderReport::StoryText(const Core::UI::UIStoryChipReaderPanel& panel) {
    // A panel without a controller is treated as having no selection, and its text then begins
    // "none locked".
    const Nodus::GuidEx story =
        panel.Controller != nullptr ? panel.Controller->LastSelectedStory() : Nodus::GuidEx::Empty;
    Core::GameContext& game = Core::GameContext::Current();
    std::string name = "none";
    if (story != Nodus::GuidEx::Empty) {
        const Core::StoriesItemsDefines* stories = game.Stories();
        const auto* entry = stories != nullptr ? stories->TryGet(story) : nullptr;
        name = entry != nullptr ? entry->Name : story.ToString();
    }
    // The empty id is ruled out first, so progress is asked only about a real selection.
    const bool found = story != Nodus::GuidEx::Empty &&
                       game.Progress().GetStoryState(story) != Core::ProgressManager::CardState::NotFound;
    return fmt::format("{} {}, preview {} bricks", name, found ? "found" : "locked",
                       panel.ItemSceneEnvironmentObjects().size());
}

void CardReaderReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    mPlayStart = run.PlayStart;
    Core::UI::UIController* interface = run.Controller != nullptr ? run.Controller->UIController() : nullptr;
    // With no interface there is no event to subscribe to, and the run goes on without reader
    // lines.
    if (interface == nullptr) return;
    // The callback captures this, so it must not fire after the report is gone; RunEnd resets the
    // subscription.
    mActivated = interface->OnPanelActivated.Subscribe([this](Core::UI::UIPanel* panel) {
        if (const auto* code = dynamic_cast<const Core::UI::UICodeChipReaderPanel*>(panel))
            mOut << fmt::format("code reader at {}: {}\n", PlayTimeText(mPlayStart), CodeText(*code));
        // Activated as its show begins: the preview comes later in the show.
        if (auto* story = dynamic_cast<Core::UI::UIStoryChipReaderPanel*>(panel)) mStoryShown = story;
    });
}

void CardReaderReport::Frame(RunContext&) {
    const Core::UI::UIStoryChipReaderPanel* story = mStoryShown.get();
    // Clearing the reference gives one line per activation. Only one story panel is remembered, so
    // a second one activated before the next Frame replaces the first.
    mStoryShown.reset();
    if (story != nullptr) mOut << fmt::format("story reader at {}: {}\n", PlayTimeText(mPlayStart), StoryText(*story));
}

void CardReaderReport::RunEnd(RunContext&) {
    mActivated.Reset();
    // Drops a panel activated after the last Frame, so it is not carried into another run.
    mStoryShown.reset();
}

} // namespace Assets::Scripts::DevTools
