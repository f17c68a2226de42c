#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Assets::Scripts::Core {
namespace Gameplay {
class Level;
}
namespace UI {
class UIGamePanel;
class UIWindow;
}
}

namespace Assets::Scripts::DevTools {

// Follows the play screen of the level play is in (the level play starts in, then each level woken) from the
// start of play, checked once per frame (the time scale, the screen's view mode and its dialog layer's
// windows, which tell no change of their own), and prints:
//   paused at <t> / resumed at <t>              when the time scale goes to 0 or back
//   view mode <Normal|LetterBox> at <t>         when the play screen shows another mode
//   window at <t>: <class> "<text>"             for each window the dialog layer opens
//   monolog at <t>: <speaker> <text id>         after the window line of each monolog; the speaker is the
//                                               label of the nearest labelled object holding its anchor
//   window closed at <t>: <class>               for each that goes
//   darkness at <t>: <dark|light>               when the screen's darkness reaches full darkness or full light
//                                               again (the state the screen shows first is not told)
// <t> is "<s.sss> s" of play; what holds when play starts is told "at start-up".
class HudReport final : public IRunReport {
public:
    explicit HudReport(std::ostream& out) : mOut(out) {}

    HudReport(const HudReport&) = delete;
    HudReport& operator=(const HudReport&) = delete;

    void LevelAwake(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void Frame(RunContext& run) override;

    // The class a window line names, and the text it shows ("" without one).
    static std::string ClassOf(const Core::UI::UIWindow& window);
    static std::string TextOf(const Core::UI::UIWindow& window);
    // The label of the nearest labelled object holding the window's anchor, else the anchor's object name;
    // "none" without an anchor.
    static std::string SpeakerOf(const Core::UI::UIWindow& window);

private:
    struct Shown {
        Host::Ref<Core::UI::UIWindow> Window;
        std::string Class;
    };

    void Poll();
    std::string Time() const;
    bool mStarted = false;
    Core::UI::UIGamePanel* Panel() const;

    Host::Ref<Core::Gameplay::Level> mLevel;
    std::ostream& mOut;
    double mStart = 0.0;
    bool mPaused = false;
    Host::Ref<Core::UI::UIGamePanel> mPanel;
    int mViewMode = -1;
    // The darkness last reached: -1 none yet, 0 full light, 1 full darkness.
    int mDarkness = -1;
    std::vector<Shown> mWindows;
    // The windows of the last frame, kept so that no frame allocates.
    std::vector<Core::UI::UIWindow*> mNow;
};

} // namespace Assets::Scripts::DevTools
