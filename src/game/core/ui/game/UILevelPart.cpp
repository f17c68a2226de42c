/*
 * Carries calls made on a level's interface to the parts of its game panel. GamePanel is the one
 * route to them and nothing is cached, so a call sees whatever the panel holds at that moment.
 * Without the panel the lookups give null and the stats calls do nothing, while a change of view
 * mode throws.
 */
#include "game/core/ui/game/UILevelPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/game/UIGameConsoleEffect.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UIGameStatsPart.h"
#include "game/core/ui/pause/UIPausePanel.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

Gameplay::IDialogLayer* UILevelPart::Dialogs() const {
    return GamePanel != nullptr ? GamePanel->DialogPart : nullptr;
}

Gameplay::IScreenFade* UILevelPart::ScreenFade() const {
    return GamePanel != nullptr ? GamePanel->DarknessEffect : nullptr;
}

Gameplay::IGameConsole* UILevelPart::Console() const {
    return GamePanel != nullptr ? GamePanel->ConsoleEffect : nullptr;
}

void UILevelPart::ChangeViewMode(Gameplay::PlayViewMode mode) {
    if (GamePanel == nullptr) throw Nodus::InvalidOperationException("The level's interface has no game panel.");
    // Only LetterBox is matched; any other gameplay mode, including one added later, becomes
    // Normal.
    GamePanel->ChangeViewMode(mode == Gameplay::PlayViewMode::LetterBox ? UIGamePanel_ViewMode::LetterBox
                                                                        : UIGamePanel_ViewMode::Normal);
}

void UILevelPart::ShowSecretFoundLabel(const Nodus::GuidEx& secretId) {
    // Both links are optional, and the panel is tested first because the stats part is read
    // through it.
    if (GamePanel != nullptr && GamePanel->StatsPart != nullptr) GamePanel->StatsPart->ShowSecretFoundLabel(secretId);
}

void UILevelPart::UpdateLoot() {
    if (GamePanel != nullptr && GamePanel->StatsPart != nullptr) GamePanel->StatsPart->UpdateLoot();
}

void UILevelPart::Declare(ClassTable& table) {
    table.Class<UILevelPart, UIPart>("UILevelPart")
        .Field("GamePanel", &UILevelPart::GamePanel)
        .Field("PausePanel", &UILevelPart::PausePanel);
}

} // namespace Assets::Scripts::Core::UI
