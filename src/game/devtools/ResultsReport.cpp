/*
 * Finds the success screen among the interface's popups, prints what it shows and presses the
 * chosen button until a choice is reported. PlayStart only subscribes and sets a flag; Frame does
 * the work, comparing the screen found with the one in mScreen and starting the per-screen state
 * afresh when they differ. The click handlers end the pressing through mReported, which they share
 * with Frame.
 */
#include "game/devtools/ResultsReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/gameplay/HeroLevelStatistics.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/game/UIGameSuccessPanel.h"
#include "game/devtools/PlayTime.h"
#include "host/time/Time.h"
#include "host/ui/Text.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

namespace {

// Seconds of unscaled time, so a paused or slowed game does not delay the press.
constexpr double PickAfter = 1.0;

} // namespace

std::optional<ResultsChoice> ParseResultsChoice(std::string_view text) {
    if (text == "home") return ResultsChoice::Home;
    if (text == "repeat") return ResultsChoice::Repeat;
    return std::nullopt;
}

// Asks the parser itself, so the two cannot disagree on which texts are accepted.
std::string ResultsChoiceError(std::string_view text) {
    if (ParseResultsChoice(text)) return {};
    return fmt::format("'{}' is no choice of the results screen; home or repeat", text);
}

ResultsReport::ResultsReport(const Host::Time& time, ResultsChoice choice, std::ostream& out)
    : mTime(time), mChoice(choice), mOut(out) {}

Core::UI::UIGameSuccessPanel* ResultsReport::OpenScreen(const Core::UI::UIController& interface) {
    for (Core::UI::UIPanel* popup : interface.Popups())
        if (auto* screen = dynamic_cast<Core::UI::UIGameSuccessPanel*>(popup)) return screen;
    return nullptr;
}

namespace ResultsReportNames {

// NotExist leaves the switch for the return below it, which also answers for a value outside the
// enumeration. The other two overloads work the same way, though the run time's falls back to
// "None".
const char* Name(Core::UI::LootFoundAchievement medal) {
    switch (medal) {
    case Core::UI::LootFoundAchievement::None: return "None";
    case Core::UI::LootFoundAchievement::AllFound: return "AllFound";
    case Core::UI::LootFoundAchievement::NotExist: break;
    }
    return "NotExist";
}

const char* Name(Core::UI::RunTimeAchievement medal) {
    switch (medal) {
    case Core::UI::RunTimeAchievement::Bronze: return "Bronze";
    case Core::UI::RunTimeAchievement::Silver: return "Silver";
    case Core::UI::RunTimeAchievement::Gold: return "Gold";
    case Core::UI::RunTimeAchievement::None: break;
    }
    return "None";
}

const char* Name(Core::UI::AllUniqueItemsFoundAchievement medal) {
    switch (medal) {
    case Core::UI::AllUniqueItemsFoundAchievement::None: return "None";
    case Core::UI::AllUniqueItemsFoundAchievement::AllFound: return "AllFound";
    case Core::UI::AllUniqueItemsFoundAchievement::NotExist: break;
    }
    return "NotExist";
}

std::string TextOf(const Host::Text* label) { return label != nullptr ? label->text : std::string(); }

} // namespace ResultsReportNames

// Works from whatever the screen has: a missing label gives an empty text, and missing statistics
// give the medals of an empty SessionStats.
std::string ResultsReport::Describe(const Core::UI::UIGameSuccessPanel& screen) {
    using namespace ResultsReportNames;
    const Core::Gameplay::HeroLevelStatistics* statistics = screen.Statistics();
    const Core::UI::SessionStats* run = statistics != nullptr ? statistics->Current() : nullptr;
    const Core::UI::SessionStats none(nullptr);
    const Core::UI::SessionStats& medals = run != nullptr ? *run : none;
    std::size_t found = 0;
    const auto& items = screen.AllUniqueItems();
    for (const auto& item : items) found += item.Found ? 1 : 0;
    // Items found in this run are counted on top of those already marked: with five items, two of
    // them marked Found, and one changed item, the line ends in "items 3/5".
    found += screen.ChangedUniqueItems().size();
    const std::string caption =
        screen.Caption != nullptr ? TextOf(screen.Caption->Target) : std::string();
    return fmt::format("\"{}\", loot {}, time {}, medals {} {} {}, items {}/{}", caption, TextOf(screen.LootTxt),
                       TextOf(screen.RunTimeTxt), Name(medals.LootFoundAchievement), Name(medals.RunTimeAchievement),
                       Name(medals.AllUniqueItemsFoundAchievement), found, items.size());
}

void ResultsReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    mPlayStart = run.PlayStart;
    Core::UI::UIController* interface = run.Controller != nullptr ? run.Controller->UIController() : nullptr;
    mInterface = interface;
    if (interface == nullptr) return;
    mStacksChanged = interface->OnStacksChanged.Subscribe([this] { mStacksMoved = true; });
    // Makes the first Frame search even without a change, so a screen that was already open is
    // found too.
    mStacksMoved = true;
}

void ResultsReport::Frame(RunContext&) {
    // Without a stack change this stays equal to mScreen, so the block for a new screen is skipped
    // and no popups are searched.
    Core::UI::UIGameSuccessPanel* open = mScreen.get();
    if (mStacksMoved) {
        // Cleared before the search, so a change raised later in the frame, for example by the
        // press at the end, is kept for the next one.
        mStacksMoved = false;
        const Core::UI::UIController* interface = mInterface.get();
        open = interface != nullptr ? OpenScreen(*interface) : nullptr;
    }
    // True when a screen opens, closes or is replaced by another. The old click subscriptions are
    // dropped here, so an earlier screen cannot mark the new one as reported.
    if (open != mScreen.get()) {
        mScreen = open;
        mCountShown = false;
        mReported = false;
        mHomeClick.Reset();
        mRepeatClick.Reset();
        mOpenedAt = mTime.unscaledTimeAsDouble();
        if (open == nullptr) return;
        const Core::Gameplay::HeroLevelStatistics* statistics = open->Statistics();
        if (const Core::UI::SessionStats* run = statistics != nullptr ? statistics->Current() : nullptr)
            mOut << fmt::format("results screen: run time {:.3f} s, loot {}\n", run->RunTime.value_or(0.0f),
                                run->CollectedLoot);
        // Shared by both buttons: the first click prints its choice, whoever made it, and later
        // ones on the same screen print nothing.
        const auto reported = [this](const char* choice) {
            if (mReported) return;
            mReported = true;
            mOut << "results: " << choice << "\n";
        };
        mHomeClick = open->OnHomeClick.Subscribe([reported](Core::UI::UIGameSuccessPanel*) { reported("home"); });
        mRepeatClick = open->OnRepeatClick.Subscribe([reported](Core::UI::UIGameSuccessPanel*) { reported("repeat"); });
    }
    if (open == nullptr) return;
    // Once per screen. A screen that is not counting when it is found is described in that same
    // frame.
    if (!mCountShown && !open->Counting()) {
        mCountShown = true;
        mOut << fmt::format("results at {}: {}\n", PlayTimeText(mPlayStart), Describe(*open));
    }
    // A screen opened at 12.0 is left alone at 12.9 and pressed from 13.0 on.
    if (mReported || mTime.unscaledTimeAsDouble() - mOpenedAt < PickAfter) return;
    // Pressed until the screen reports: a locked screen ignores the presses after the first.
    if (Core::UI::UIButton* button = mChoice == ResultsChoice::Home ? open->HomeBtn : open->RepeatBtn) {
        // Down and up go in the same frame, so the button is not left held between frames.
        button->ManualPressDown(nullptr);
        button->ManualPressUp(nullptr);
    }
}

} // namespace Assets::Scripts::DevTools
