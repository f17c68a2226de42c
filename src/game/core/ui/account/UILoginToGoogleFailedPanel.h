#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::Core::UI {

class UIStaticTextLocalizator;

// Tells that signing in failed, in the words of the running platform's account provider: its button and Esc
// both cancel.
class UILoginToGoogleFailedPanel : public UIMessageChoicePanel {
public:
    // Template-set.
    UIStaticTextLocalizator* Message = nullptr;
    Nodus::GuidEx Message_Google;
    Nodus::GuidEx Message_GooglePlay;
    Nodus::GuidEx Message_Apple;

    UILoginToGoogleFailedPanel()
        : UIMessageChoicePanel(UIChoiceReturn::Plain, UIChoice::Cancel, UIChoice::Cancel, false) {}

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

} // namespace Assets::Scripts::Core::UI
