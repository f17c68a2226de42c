#pragma once

#include "nodus/base/Event.h"

namespace Host {
class SceneComponent;
}

namespace Assets::Scripts::Core::UI {
class UIGameSuccessPanel;
class UIPanel;
} // namespace Assets::Scripts::Core::UI

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class CodeChipReaderModel;
class LevelSelectorModel;
class StoryChipReaderModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

namespace Assets::Scripts::Core::Gameplay {

// A panel of the interface that a level object makes from its template, lends for one use (or shows as its
// own screen) and destroys afterwards. Every one is a scene component.
class ILentPanel {
public:
    virtual ~ILentPanel() = default;

    // Raised when the panel is hidden, which ends the use.
    virtual Nodus::Event<UI::UIPanel*>& HideEvent() = 0;
};

// The results screen of a completed level: the player chooses Home or Repeat.
class IResultsScreen : public virtual ILentPanel {
public:
    virtual Nodus::Event<UI::UIGameSuccessPanel*>& HomeClickEvent() = 0;
    virtual Nodus::Event<UI::UIGameSuccessPanel*>& RepeatClickEvent() = 0;
};

// The hub terminal's panel: the player picks a level on it and presses play.
class ILevelSelectorPanel : public virtual ILentPanel {
public:
    // The terminal whose levels it shows; none once the panel is taken back.
    virtual void SetSelector(LevelObjects::Models::Static::Interactive::LevelSelectorModel* selector) = 0;
    virtual Nodus::Event<>& PlayEvent() = 0;
};

// The card readers' panels, each told the reader it shows before it is shown.
class IStoryChipReaderPanel : public virtual ILentPanel {
public:
    virtual void SetController(LevelObjects::Models::Static::Interactive::StoryChipReaderModel* reader) = 0;
};

class ICodeChipReaderPanel : public virtual ILentPanel {
public:
    virtual void SetController(LevelObjects::Models::Static::Interactive::CodeChipReaderModel* reader) = 0;
};

// A copy of the template's object, at the top of the active scene as Host::Instantiate makes one; the
// copy's counterpart of the panel.
ILentPanel& InstantiatePanel(const ILentPanel& panelTemplate);
template <class Panel> Panel* InstantiatePanel(const Panel& panelTemplate) {
    return &dynamic_cast<Panel&>(InstantiatePanel(static_cast<const ILentPanel&>(panelTemplate)));
}
// Destroys the panel's object at the end of the frame; none is left alone.
void DestroyPanel(ILentPanel* panel);

} // namespace Assets::Scripts::Core::Gameplay
