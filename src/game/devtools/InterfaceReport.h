#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core::UI {
class UIController;
class UIControl;
class UIPanel;
}

namespace Assets::Scripts::DevTools {

// Follows the player through the menus. Prints, naming panels and controls by their object names (those made
// from templates as their templates are, without "(Clone)"):
//   panels at <t>: <bottom> > ... > <top>; popups: <bottom> > ... > <top>     ("none" for an empty stack)
//     once when it starts and after every change of the stacks
//   texts on <panel>: "<text>", ...     when a panel becomes active ("none" without texts)
//   cursor on <panel>: <control>        when a panel's selection frame comes up or moves
// <t> is "start-up" until play starts, then "<s.sss> s" of play. In a run it follows the menus from the first
// level up to the run's end, and the input script's "press:" items press through it.
class InterfaceReport final : public IRunReport {
public:
    // Following nothing until Follow.
    explicit InterfaceReport(std::ostream& out) : mOut(out) {}
    InterfaceReport(Core::UI::UIController& controller, std::ostream& out);

    InterfaceReport(const InterfaceReport&) = delete;
    InterfaceReport& operator=(const InterfaceReport&) = delete;

    // Starts following the controller, printing its stacks.
    void Follow(Core::UI::UIController& controller);
    // Times are seconds of unscaled time since this moment from then on.
    void StartPlay(double start) { mPlayStart = start; }

    // Presses and releases the first shown control of the active panel whose object is named so or that
    // shows the text, unless it is locked; else clicks the active panel's toggle row of that label; else
    // presses such a control of the shown consoles (the log console, then its small button). False when
    // there is none.
    bool Press(std::string_view nameOrText);
    // Ends an edit of the number field of the active panel's row of that label with the text; false when
    // there is no such row.
    bool Edit(std::string_view label, const std::string& text);
    // Picks the option of the drop-down list of the active panel's row of that label; false when there is no
    // such row or option.
    bool Pick(std::string_view label, std::string_view option);

    static std::string StacksText(const Core::UI::UIController& controller);
    static std::string TextsOf(const Core::UI::UIPanel& panel);

    void LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind) override;
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void RunEnd(RunContext& run) override;

private:
    void Forget();
    std::string Time() const;
    void PrintStacks();

    Host::Ref<Core::UI::UIController> mController;
    bool mFollowing = false;
    std::ostream& mOut;
    std::optional<double> mPlayStart;
    std::string mLastStacks;
    Nodus::Subscription mStacksChanged;
    Nodus::Subscription mPanelActivated;
    Nodus::Subscription mCursorPlaced;
};

} // namespace Assets::Scripts::DevTools
