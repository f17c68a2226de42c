#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"

#include <string>

namespace Assets::Scripts::Core {
namespace Gameplay {
class Level;
}
namespace UI {
class UIGamePanel;
}
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::DevTools {

// What the play screen of the level play is in (the level play starts in, then each level woken during play)
// tells of the hero and of the on-screen controls, in that level's section:
//   bubble at <t>: <interaction type> over <object>   when the interaction bubble comes up
//   bubble hidden at <t>                              when it goes
//   hud at <t>: timer <mm:ss>, loot <n>, items <kinds|none>, buttons <n> shown, cast presses <c>
//                                                     as the level is left, still up (c: presses the casts
//                                                     began)
// <t> is "<s.sss> s" of play; items are the icons' kinds in row order (key, quest, story, code). The object is
// named as its scene object, less the "(Clone)" of a copy of a template. The bubble of a level left is none of
// the next level's: each level's bubble is told from hidden.
class HudItemsReport final : public IRunReport {
public:
    HudItemsReport() = default;
    HudItemsReport(const HudItemsReport&) = delete;
    HudItemsReport& operator=(const HudItemsReport&) = delete;

    void LevelAwake(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void Frame(RunContext& run) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;
    void PlayEnd(RunContext& run, EndOfPlay& end) override;

private:
    void Follow(Core::Gameplay::BaseLevel& level);
    Core::UI::UIGamePanel* Panel() const;
    std::string Time(const RunContext& run) const;

    Host::Ref<Core::Gameplay::Level> mLevel;
    double mStart = 0.0;
    bool mPlaying = false;
    bool mBubble = false;
};

} // namespace Assets::Scripts::DevTools
