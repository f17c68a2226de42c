#pragma once

#include "nodus/base/Event.h"

namespace Assets::Scripts::Core::UI {

// A dialog that reports the player's choice; each event carries the dialog.
class IUIPanelWithChoice {
public:
    virtual ~IUIPanelWithChoice() = default;

    Nodus::Event<IUIPanelWithChoice*> OnContinue;
    Nodus::Event<IUIPanelWithChoice*> OnCancel;
};

} // namespace Assets::Scripts::Core::UI
