/*
 * Gives the pause panels their shared button actions. OnCreated ties each button that is present
 * to one action; going back and the settings run through the owner's UIController, while replay
 * and home run through the owner's Level. Both targets are looked up at click time, and a missing
 * one makes the action do no more than lock the input.
 */
#include "game/core/ui/pause/UIPauseChoicesPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/gameplay/Level.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/menus/UISettingsPanel.h"

#include <functional>

namespace Assets::Scripts::Core::UI {
namespace {

// A null control is skipped, which lets each kind of panel leave out buttons.
void OnPauseChoiceClick(UIControl* control, std::function<void()> action) {
    if (control != nullptr) control->OnClick.Add([action = std::move(action)](UIControl*) { action(); });
}

} // namespace

void UIPauseChoicesPanel::OnCreated() {
    UIPausePanel::OnCreated();
    OnPauseChoiceClick(Background, [this] { ReturnToPrevious(); });
    OnPauseChoiceClick(CloseBtn, [this] { ReturnToPrevious(); });
    OnPauseChoiceClick(ReplayBtn, [this] { Restart(); });
    OnPauseChoiceClick(HomeBtn, [this] { GoHome(); });
    OnPauseChoiceClick(OpenSettingsMenuBtn, [this] { OpenSettings(); });
    OnPauseChoiceClick(ExitBtn, [] {
        if (ApplicationController* application = ApplicationController::Instance()) application->Quit();
    });
}

UIController* UIPauseChoicesPanel::Root() const {
    const UIPart* owner = GetOwner();
    return owner != nullptr ? owner->Controller : nullptr;
}

// Null for an owner that is not a level's part, or for no owner at all.
Gameplay::Level* UIPauseChoicesPanel::OwnerLevel() const {
    const auto* part = dynamic_cast<const UILevelPart*>(GetOwner());
    return part != nullptr ? part->Target : nullptr;
}

void UIPauseChoicesPanel::ReturnToPrevious() {
    if (UIController* root = Root()) root->ReturnToPreviousPanel(this);
}

// Unlike UIStartupPanel::ShowOver, this takes no screenshot and leaves the pause state alone.
void UIPauseChoicesPanel::OpenSettings() {
    UIController* root = Root();
    if (root != nullptr && root->CommonPart != nullptr) root->Show(root->CommonPart->SettingsPanel, this);
}

void UIPauseChoicesPanel::Restart() {
    LockInput(true);
    if (Gameplay::Level* level = OwnerLevel()) level->PressingOnButtonOfRestart();
}

void UIPauseChoicesPanel::GoHome() {
    LockInput(true);
    if (Gameplay::Level* level = OwnerLevel()) level->PressingOnButtonOfHome();
}

// Declares no fields: each derived panel lists the ones it offers.
void UIPauseChoicesPanel::Declare(ClassTable& table) {
    table.Class<UIPauseChoicesPanel, UIPausePanel>("UIPauseChoicesPanel");
}

} // namespace Assets::Scripts::Core::UI
