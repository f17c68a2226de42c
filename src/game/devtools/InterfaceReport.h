#pragma once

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

// Follows the player through the menus. Prints, naming panels and controls by their object names:
//   panels at <t>: <bottom> > ... > <top>; popups: <bottom> > ... > <top>     ("none" for an empty stack)
//     once when it starts and after every change of the stacks
//   texts on <panel>: "<text>", ...     when a panel becomes active ("none" without texts)
//   cursor on <panel>: <control>        when a panel's selection frame comes up or moves
// <t> is "start-up" until play starts, then "<s.sss> s" of play.
class InterfaceReport {
public:
    InterfaceReport(Core::UI::UIController& controller, std::ostream& out);

    InterfaceReport(const InterfaceReport&) = delete;
    InterfaceReport& operator=(const InterfaceReport&) = delete;

    // Times are seconds of unscaled time since this moment from then on.
    void StartPlay(double start) { mPlayStart = start; }

    // Presses and releases the first shown control of the active panel whose object is named so or that
    // shows the text; false when there is none.
    bool Press(std::string_view nameOrText);

    static std::string StacksText(const Core::UI::UIController& controller);
    static std::string TextsOf(const Core::UI::UIPanel& panel);

private:
    std::string Time() const;
    void PrintStacks();

    Host::Ref<Core::UI::UIController> mController;
    std::ostream& mOut;
    std::optional<double> mPlayStart;
    std::string mLastStacks;
    Nodus::Subscription mStacksChanged;
    Nodus::Subscription mPanelActivated;
    Nodus::Subscription mCursorPlaced;
};

} // namespace Assets::Scripts::DevTools
