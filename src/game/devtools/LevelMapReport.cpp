/*
 * Prints what the level map shows, driven by two events of the map's state in the game context.
 * StoresRead subscribes, PlayStart supplies the moment the times count from, and RunEnd
 * unsubscribes; showings before PlayStart are therefore printed without a play time. MapText and
 * InfoText only read the panel and build the text.
 */
#include "game/devtools/LevelMapReport.h"

#include "game/core/GameContext.h"
#include "game/core/ui/levelselect/SessionStats.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"
#include "game/devtools/PlayTime.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

std::string LevelMapReport::MapText(const Core::UI::UILevelSelectorPanel& panel) {
    const Core::UI::UILevelSelectorMapSummary map = panel.Summary();
    return fmt::format("{} levels, {} open, {} just opened, {} gates open; selected {}", map.Levels, map.Open,
                       map.JustOpened, map.GatesOpen, map.Selected.empty() ? "none" : map.Selected);
}

std::string LevelMapReport::InfoText(const Core::UI::UILevelSelectorPanel& panel) {
    const Core::UI::UILevelSelectorLevelInfo& info = panel.ShownInfo();
    // The best time is optional and is formatted only when there is one.
    return fmt::format("{}, {}, best {}, deaths {}, loot {}, items {}", info.Name, info.Open ? "open" : "locked",
                       info.BestTime ? Core::UI::SessionStats::FormatTime(*info.BestTime) : std::string("none"),
                       info.Deaths, info.Loot, info.Items);
}

void LevelMapReport::StoresRead(RunContext&) {
    // The events belong to the shared state and not to one panel, so the panel to read comes with
    // each call.
    auto& map = Core::GameContext::Current().Part<Core::UI::UILevelSelectorPanelState>();
    mShown = map.OnShown.Subscribe([this](const Core::UI::UILevelSelectorPanel& panel) {
        mOut << fmt::format("level map at {}: {}\n", PlayTimeText(mPlayStart), MapText(panel));
    });
    mInfoShown = map.OnLevelInfoShown.Subscribe([this](const Core::UI::UILevelSelectorPanel& panel) {
        std::string text = InfoText(panel);
        // The event may come again with nothing new to show. The first text always prints, as it
        // holds its commas and words even for empty values while mLastInfo starts empty.
        if (text == mLastInfo) return;
        mOut << fmt::format("level info at {}: {}\n", PlayTimeText(mPlayStart), text);
        mLastInfo = std::move(text);
    });
}

void LevelMapReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    mPlayStart = run.PlayStart;
}

void LevelMapReport::RunEnd(RunContext&) {
    // The callbacks hold this object's address, so they must be gone before it is.
    mShown.Reset();
    mInfoShown.Reset();
}

} // namespace Assets::Scripts::DevTools
