#pragma once

#include "host/core/Fwd.h"
#include "nodus/base/Event.h"

namespace Assets::Scripts::Core::UI {
class UIPanel;
}

namespace Assets::Scripts::Core::Gameplay {

class ILentPanel;
class ILevelInterface;
class IScreenFade;

// The application's interface root as level objects use it: its own full-screen fade, and the panels they
// lend, shown as owned by the level's interface part.
class IInterfaceRoot {
public:
    virtual ~IInterfaceRoot() = default;

    // The fade of level loads, not a level's own; none when the root has none.
    virtual IScreenFade* ScreenFade() const = 0;
    // Shows the panel as the new full-screen panel, for the sender.
    virtual void ShowLentPanel(ILentPanel& panel, ILevelInterface* owner, Host::Object* sender) = 0;
    // Shows the panel as a popup over what is shown.
    virtual void ShowLentPopup(ILentPanel& panel, ILevelInterface* owner) = 0;
    // Returns to the panel under the popups when the panel is one of them; nothing otherwise.
    virtual void CloseLentPopup(ILentPanel& panel) = 0;
    // The touch-layout editor of the common part: the event of its hide, and its show as the new full-screen
    // panel for the sender. None and nothing when the root has no editor.
    virtual Nodus::Event<UI::UIPanel*>* ScreenInputSetupHidden() = 0;
    virtual void ShowScreenInputSetup(Host::Object* sender) = 0;
    // The attention and rate panels of the common part likewise: the event of each one's hide, and its show
    // as the new full-screen panel for the sender. None and nothing when the root lacks the panel.
    virtual Nodus::Event<UI::UIPanel*>* AttentionHidden() = 0;
    virtual void ShowAttention(Host::Object* sender) = 0;
    virtual Nodus::Event<UI::UIPanel*>* RateUsHidden() = 0;
    virtual void ShowRateUs(Host::Object* sender) = 0;
    // Whether the player confirmed a rating on the rate panel; false without one.
    virtual bool RatingConfirmed() const = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
