#include "game/core/ui/chipreader/UIChipReaderPanels.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

namespace {

void ReturnToPrevious(UIPanel& panel) {
    UIPart* owner = panel.GetOwner();
    UIController* root = owner != nullptr && owner->Controller != nullptr ? owner->Controller : panel.InterfaceRoot();
    if (root != nullptr) root->ReturnToPreviousPanel(&panel);
}

void CloseOnClick(UIPanel& panel, UIButton* close) {
    if (close != nullptr) close->OnClick.Add([&panel](UIControl*) { ReturnToPrevious(panel); });
}

// The reader's panel stands over a running level: the pause its show may have caused is lifted.
void KeepTheLevelRunning() {
    if (ApplicationController* application = ApplicationController::Instance()) application->SetPauseState(false);
}

} // namespace

void UICodeChipReaderPanel::OnCreated() {
    UIHeroInteraction::OnCreated();
    CloseOnClick(*this, CloseBtn);
}

void UICodeChipReaderPanel::Show(Host::Object* sender) {
    UIHeroInteraction::Show(sender);
    KeepTheLevelRunning();
}

void UICodeChipReaderPanel::Declare(ClassTable& table) {
    table.Class<UICodeChipReaderPanel, UIHeroInteraction>("UICodeChipReaderPanel")
        .Field("CloseBtn", &UICodeChipReaderPanel::CloseBtn);
}

void UIStoryChipReaderPanel::OnCreated() {
    UIHeroInteraction::OnCreated();
    CloseOnClick(*this, CloseBtn);
}

void UIStoryChipReaderPanel::Show(Host::Object* sender) {
    UIHeroInteraction::Show(sender);
    KeepTheLevelRunning();
}

void UIStoryChipReaderPanel::Declare(ClassTable& table) {
    table.Class<UIStoryChipReaderPanel, UIHeroInteraction>("UIStoryChipReaderPanel")
        .Field("CloseBtn", &UIStoryChipReaderPanel::CloseBtn);
}

} // namespace Assets::Scripts::Core::UI
