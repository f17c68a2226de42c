#include "game/core/ui/UIPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIPart.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

void UIPanel::Show(Host::Object* sender) {
    if (mActivated)
        throw Nodus::InvalidOperationException("Panel " + sceneObject().name() + " already activated.");
    mActivated = true;
    mSender = sender;
}

void UIPanel::Deactivate() {
    if (!mActivated)
        throw Nodus::InvalidOperationException("Panel " + sceneObject().name() + " already deactivated.");
    mActivated = false;
}

void UIPanel::Hide() {
    OnHide.Raise(this);
}

void UIPanel::Declare(ClassTable& table) {
    table.Class<UIPanel>("UIPanel").Field("Owner", &UIPanel::Owner);
}

} // namespace Assets::Scripts::Core::UI
