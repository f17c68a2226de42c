/*
 * Counts the slides of a story panel through its events and notes when the view completes. The
 * constructor hooks both events, Advance() pushes the panel on while it plays, and Line() reports
 * what was gathered.
 */
#include "game/devtools/SlidesReport.h"

#include "game/core/shell/ComicsLevel.h"
#include "game/core/ui/comics/UIComicsStoryPanel.h"

#include <fmt/format.h>

#include <algorithm>

namespace Assets::Scripts::DevTools {

Core::ComicsLevel* SlidesReport::SlidesOf(Core::Gameplay::BaseLevel* level) {
    return dynamic_cast<Core::ComicsLevel*>(level);
}

SlidesReport::SlidesReport(Core::ComicsLevel& level) : mPanel(&level.StoryPanel()), mScene(level.SceneName()) {
    // The first slide is up before anyone can listen.
    if (mPanel->IsPlaying()) mShown = 1;
    // The index counts from 0, so index 2 makes three slides shown. Taking the larger value keeps
    // the count from dropping when an earlier slide is shown again.
    mSlideShow = mPanel->OnSlideShow.Subscribe([this](int index) { mShown = std::max(mShown, index + 1); });
    mViewComplete =
        mPanel->OnViewComplete.Subscribe([this](Core::UI::UIComicsStoryPanel*) { mComplete = true; });
}

void SlidesReport::Advance() {
    // A panel that is gone or no longer playing is left alone, so calling this after the last
    // slide does nothing.
    if (Core::UI::UIComicsStoryPanel* panel = mPanel.get(); panel != nullptr && panel->IsPlaying())
        panel->SwitchToNextSlide();
}

std::string SlidesReport::Line() const {
    return fmt::format("story slides: {} shown in {}; view {}", mShown, mScene,
                       mComplete ? "complete" : "not complete");
}

} // namespace Assets::Scripts::DevTools
