/*
 * Prints changes on the play screen by comparing, once per frame, what is up now with what the
 * previous check saw. PlayStart takes the first reading and Frame the later ones, both through
 * Poll, which reaches the screen from the followed level through Panel. LevelAwake just points the
 * report at another level; the next Poll finds the new panel, forgets the old one's mode and
 * darkness, and tells the old windows as closed. The last values seen live in the members, so a
 * line is printed on a difference and not on a state that lasts.
 */
#include "game/devtools/HudReport.h"

#include "game/core/gameplay/Level.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/game/UITextWindow.h"
#include "game/core/ui/game/UITransferItemWindow.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"
#include "host/ui/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

namespace Assets::Scripts::DevTools {

void HudReport::LevelAwake(RunContext&, Core::Gameplay::BaseLevel& level) {
    // A level that is no play level gives null here; Panel then finds no screen, and the next Poll
    // closes the windows still listed.
    mLevel = dynamic_cast<Core::Gameplay::Level*>(&level);
}

void HudReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) {
    mLevel = dynamic_cast<Core::Gameplay::Level*>(&level);
    mStart = run.PlayStart;
    // Taken before the first Poll, so a game already paused when play starts prints no pause line.
    mPaused = Host::Engine::Current().time().timeScale() == 0.0f;
    // Must run before mStarted is set: Time() still answers "start-up", which marks what was
    // already on screen.
    Poll();
    mStarted = true;
}

void HudReport::Frame(RunContext&) {
    if (mStarted) Poll();
}

std::string HudReport::Time() const {
    if (!mStarted) return "start-up";
    // Unscaled time runs on while the time scale is 0, so a pause and its resume get different
    // times. With mStart 12.5 and a clock of 14.75 this gives "2.250 s".
    return fmt::format("{:.3f} s", Host::Engine::Current().time().unscaledTimeAsDouble() - mStart);
}

std::string HudReport::ClassOf(const Core::UI::UIWindow& window) {
    // The first match wins, so a class has to be tested before any class it derives from.
    if (dynamic_cast<const Core::UI::UIDialog*>(&window) != nullptr) return "UIDialog";
    if (dynamic_cast<const Core::UI::UIMonolog*>(&window) != nullptr) return "UIMonolog";
    if (dynamic_cast<const Core::UI::UITransferItemWindow*>(&window) != nullptr) return "UITransferItemWindow";
    if (dynamic_cast<const Core::UI::UITextWindow*>(&window) != nullptr) return "UITextWindow";
    return "UIWindow";
}

std::string HudReport::TextOf(const Core::UI::UIWindow& window) {
    const auto* text = dynamic_cast<const Core::UI::UITextWindow*>(&window);
    return text != nullptr && text->SpeechText != nullptr ? text->SpeechText->text : std::string();
}

std::string HudReport::SpeakerOf(const Core::UI::UIWindow& window) {
    const Host::Transform* anchor = window.GetAnchor();
    if (anchor == nullptr) return "none";
    const auto* speaker = anchor->sceneObject().GetComponentInParent<LevelObjects::Models::Common::ILabel>(true);
    // The search stops at the nearest label. If that one is empty, the name comes from the
    // anchor's own object, not from a label further up.
    if (speaker != nullptr && !speaker->GetLabel().empty()) return speaker->GetLabel();
    return anchor->sceneObject().name();
}

// A level taken down has let its part go.
Core::UI::UIGamePanel* HudReport::Panel() const {
    const Core::Gameplay::Level* level = mLevel.get();
    const Core::UI::UILevelPart* part = level != nullptr ? level->UIPart() : nullptr;
    return part != nullptr ? part->GamePanel : nullptr;
}

void HudReport::Poll() {
    const bool paused = Host::Engine::Current().time().timeScale() == 0.0f;
    if (paused != mPaused) mOut << fmt::format("{} at {}\n", paused ? "paused" : "resumed", Time());
    mPaused = paused;

    Core::UI::UIGamePanel* panel = Panel();
    if (panel != mPanel.get()) {
        mPanel = panel;
        // -1 equals no mode, so a new panel's mode is told at its first check even if the old
        // panel showed the same one.
        mViewMode = -1;
        mDarkness = -1;
    }
    if (panel != nullptr) {
        const int mode = static_cast<int>(panel->AppliedViewMode());
        if (mode != mViewMode)
            mOut << fmt::format("view mode {} at {}\n",
                                mode == static_cast<int>(Core::UI::UIGamePanel_ViewMode::Normal) ? "Normal" : "LetterBox",
                                Time());
        mViewMode = mode;
    }
    if (const Core::UI::UIDarknessEffect* effect = panel != nullptr ? panel->DarknessEffect : nullptr) {
        const float darkness = effect->Darkness();
        // A fade ends on its value, but one turned back in its last frame stops a rounding short of it.
        constexpr float near = 0.001f;
        // Values between the two ends give -1, which neither prints nor overwrites mDarkness.
        // Dark, half, dark again therefore prints nothing, while dark, half, light prints one
        // "light" line.
        const int reached = darkness >= Core::UI::UIDarknessEffect::DarkValue - near    ? 1
                            : darkness <= Core::UI::UIDarknessEffect::LightValue + near ? 0
                                                                                         : -1;
        // With mDarkness still -1 this is the first end the panel reaches; it is stored below
        // without a line.
        if (reached != -1 && mDarkness != -1 && reached != mDarkness)
            mOut << fmt::format("darkness at {}: {}\n", Time(), reached == 1 ? "dark" : "light");
        if (reached != -1) mDarkness = reached;
    }

    // Windows of a level gone are closed with it.
    std::vector<Core::UI::UIWindow*>& now = mNow;
    // Without a panel or dialog part the list stays empty, so the loop below closes each window
    // still listed.
    now.clear();
    if (panel != nullptr && panel->DialogPart != nullptr) panel->DialogPart->Windows(now);
    // Closings are handled before openings, so a window replaced within one frame prints its close
    // line first.
    for (auto it = mWindows.begin(); it != mWindows.end();) {
        Core::UI::UIWindow* window = it->Window.get();
        if (window != nullptr && std::find(now.begin(), now.end(), window) != now.end()) {
            ++it;
            continue;
        }
        // The class name comes from the stored text because the window itself may be gone and
        // can't be asked.
        mOut << fmt::format("window closed at {}: {}\n", Time(), it->Class);
        it = mWindows.erase(it);
    }
    for (Core::UI::UIWindow* window : now) {
        const bool known = std::any_of(mWindows.begin(), mWindows.end(),
                                       [&](const Shown& shown) { return shown.Window.get() == window; });
        if (known) continue;
        mOut << fmt::format("window at {}: {} \"{}\"\n", Time(), ClassOf(*window), TextOf(*window));
        if (const auto* monolog = dynamic_cast<const Core::UI::UIMonolog*>(window))
            mOut << fmt::format("monolog at {}: {} {}\n", Time(), SpeakerOf(*monolog), monolog->TextId().ToString());
        // Listing the window here is what keeps the next frame from telling it again.
        mWindows.push_back({window, ClassOf(*window)});
    }
}

} // namespace Assets::Scripts::DevTools
